/*
 * Builds in one constructor what a scenario asks of a configuration, each step feeding later ones:
 * device configurations give handles, handles give the mappings, and the context gives
 * interactions and navigation modes. The expectations are non-fatal, so the later steps still run
 * after one has failed.
 */
#pragma once

#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "navmodel/QoSUINavigationMode.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"
#include "support/RecordedErrors.h"

#include <gmock/gmock.h>

/// All that a configuration yields, asked for as a scenario does. Every request must succeed and record no error but
/// the warning that a file is of the earlier format, so the devices must be plugged in.
struct Composition {
    explicit Composition(const QoSUIScenarioConfiguration& iConfiguration, const char* iType = "CAVE") {
        // Faults from before this object are counted so that only new ones are judged: with 2
        // before and 3 afterwards, the erase below leaves the third. This needs a list that only
        // grows at its end meanwhile.
        const std::size_t recordedBefore = RecordedFaults().size();
        QoMessageLog log;
        EXPECT_EQ(iConfiguration.ConstructInputDeviceConfigurations(deviceConfigurations, log), S_OK);
        // The handle is stored and tested in one expression, so one that fails the test still
        // stays in the list handed to ConstructDeviceMappings.
        for (const auto& configuration : deviceConfigurations)
            EXPECT_TRUE(devices.emplace_back(QoDeviceHandleFactory::CreateDeviceHandle(configuration)));
        EXPECT_EQ(iConfiguration.ConstructDeviceMappings(mappings, devices), S_OK);
        EXPECT_EQ(iConfiguration.ConstructSUIScenario(context, iType), S_OK);
        EXPECT_EQ(iConfiguration.ConstructInteractions(context.Get(), interactions), S_OK);
        EXPECT_EQ(iConfiguration.ConstructNavigation(context.Get(), modes), S_OK);
        std::vector<std::string> recorded = RecordedFaultKeys();
        recorded.erase(recorded.begin(), recorded.begin() + static_cast<std::ptrdiff_t>(recordedBefore));
        EXPECT_THAT(recorded, testing::IsEmpty());
    }

    double PupillaryDistance() const { return context->User()->Head()->Cyclops()->PupillaryDistance(); }
    double Speed(const char* iMode, const char* iName) const {
        return modes.at(iMode)->GetTransform(iName)->GetSpeed();
    }

    QoDeviceHandleConfigurations deviceConfigurations;
    QoDeviceHandles devices;
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    QoUnknownPtr<QoSUIInteractionContext> context;
    QoSUIInteractionModes interactions;
    QoSUINavigationModes modes;
};
