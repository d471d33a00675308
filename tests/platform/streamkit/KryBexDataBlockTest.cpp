/*
 * Checks that a data block stores property values as a unit, raises one event for each call that
 * changes something, and leaves everything as it was when a value is refused. The fixture builds a
 * block with two int properties and writes each event down as a short text. The tests then compare
 * the list of these texts with the calls they made, so a missing, doubled or early event shows.
 */
#include "platform/streamkit/KryBexDataBlockFactory.h"
#include "platform/streamkit/QoDictionary.h"
#include "platform/uitools/KryBexSubscription.h"

#include <gtest/gtest.h>

namespace {

class SettingsBlock : public testing::Test {
protected:
    // The order matters: the factory is given its properties first, the block is made from them,
    // and the subscription needs the block.
    SettingsBlock() {
        AddInt("Width");
        AddInt("Height");
        m_block = m_factory.CreateDataBlock();
        m_subscription = KryBexSubscription(
            m_block, KryBexDataBlock::PropertiesChanged(),
            qoFunctionHandler<KryBexPropertiesChangedEventArgs>([this](const auto& iArgs) { Record(iArgs); }));
    }

    // Both properties start at 1, which is the value the tests expect wherever nothing was stored.
    HRESULT AddInt(const char* iName) {
        return m_factory.AddProperty(iName, "int", 0, "", KryBoxingOfint::Box(1), 1, 0, "");
    }

    // Peek gives null for a box of another type and the result is used unchecked, so the name must
    // be that of an int property.
    int Stored(const char* iName) const { return *KryBoxingOfint::Peek(m_block->GetProperty(iName)); }

    // Adds one text per event, naming the modified properties in a fixed order. The numbers are
    // read from the block and not from the event, so they prove that the values were stored before
    // the event was raised.
    void Record(const KryBexPropertiesChangedEventArgs& iArgs) {
        std::string& event = m_events.emplace_back();
        for (const char* name : {"Width", "Height"}) {
            if (iArgs.IsPropertyModified(name))
                event += name + std::to_string(Stored(name));
        }
    }

    KryBexDataBlockFactory m_factory;
    QoUnknownPtr<KryBexDataBlock> m_block;
    KryBexSubscription m_subscription;
    std::vector<std::string> m_events;
};

} // namespace

TEST_F(SettingsBlock, RaisesItsEventAfterStoringAndOnlyForAChange) {
    const KryIBexIntrospectable_var properties = KryBaseUnknown_var(m_block);
    ASSERT_TRUE(properties);
    // Writing the value already held succeeds as S_FALSE and raises nothing.
    EXPECT_EQ(properties->SetProperty("Width", KryBoxingOfint::Box(1)), S_FALSE);
    EXPECT_EQ(properties->SetProperty("Width", KryBoxingOfint::Box(2)), S_OK);

    QoDictionary both;
    both.Set("Width", 3);
    both.Set("Height", 4);
    m_block->SetProperties(both);
    both.Set("Height", 5);
    m_block->SetProperties(both);
    // Two properties set in one call share an event. In the last call Width is 3 again, so only
    // Height is reported.
    EXPECT_EQ(m_events, (std::vector<std::string>{"Width2", "Width3Height4", "Height5"}));
}

TEST_F(SettingsBlock, RefusesAnUnknownNameOrAnotherTypeAndThenStoresNothing) {
    QoDictionary oneWrong;
    oneWrong.Set("Height", 2);
    // Height alone would be accepted; a wrong type beside it makes the whole call fail, and Height
    // stays 1.
    oneWrong.Set("Width", 2.0);
    EXPECT_EQ(m_block->SetProperties(oneWrong), E_INVALIDARG);
    EXPECT_EQ(m_block->SetProperty("Depth", KryBoxingOfint::Box(2)), E_INVALIDARG);
    EXPECT_EQ(m_block->SetProperty("Width", NULL_var), E_INVALIDARG);
    EXPECT_EQ(Stored("Height"), 1);
    EXPECT_TRUE(m_events.empty());

    EXPECT_EQ(AddInt("Width"), E_INVALIDARG);
    // The default value must have the type that is declared, as an int is not converted to a
    // double.
    EXPECT_EQ(m_factory.AddProperty("Scale", "double", 0, "", KryBoxingOfint::Box(1), 1, 0, ""), E_INVALIDARG);
}

TEST_F(SettingsBlock, LetsItsVetterRefuseAValueSoThatNothingIsStoredOrRaised) {
    std::vector<std::string> vetted;
    // Holds a reference to a local list, so no property may be set after the test body has ended.
    m_block->SetVetter([&vetted](const KryBexPropertyDescription& iProperty, const KryBaseUnknown_var& iValue) {
        const int* const value = KryBoxingOfint::Peek(iValue);
        vetted.push_back(iProperty.name.Utf8() + (value ? std::to_string(*value) : "?"));
        return value && *value < 0 ? E_FAIL : S_OK;
    });

    QoDictionary oneRefused;
    oneRefused.Set("Height", -4);
    oneRefused.Set("Width", 3);
    EXPECT_EQ(m_block->SetProperties(oneRefused), E_FAIL);
    // The vetter hears every value, a value of another type too, which the block refuses even though it is let by.
    EXPECT_EQ(m_block->SetProperty("Width", KryBoxingOfdouble::Box(2.0)), E_INVALIDARG);
    // A name that the block does not know is refused before the vetter is asked, so Depth is
    // missing from the list below.
    EXPECT_EQ(m_block->SetProperty("Depth", KryBoxingOfint::Box(2)), E_INVALIDARG);
    EXPECT_EQ(Stored("Width"), 1);
    EXPECT_EQ(Stored("Height"), 1);
    EXPECT_TRUE(m_events.empty());
    // Width was put to the vetter although Height had been refused just before, so one refusal
    // does not stop the vetting.
    EXPECT_EQ(vetted, (std::vector<std::string>{"Height-4", "Width3", "Width?"}));

    EXPECT_EQ(m_block->SetProperty("Width", KryBoxingOfint::Box(2)), S_OK);
    EXPECT_EQ(m_events, (std::vector<std::string>{"Width2"}));
}
