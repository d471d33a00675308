#include "platform/objkit/KryModeler.h"
#include "platform/objkit/QoOpt.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class INamed : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(INamed, KryBaseUnknown)

public:
    virtual std::string Name() const = 0;
};

class ILamp : public INamed {
    QO_DECLARE_INTERFACE(ILamp, INamed)

public:
    virtual int Watts() const = 0;
};

class IMeter : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(IMeter, KryBaseUnknown)

public:
    virtual int Count() = 0;
};

template <class Impl, class Interface = INamed>
class INamedTie : public KryTie<Impl, Interface> {
    std::string Name() const override { return this->Target().Name(); }
};

template <class Impl, class Interface = ILamp>
class ILampTie : public INamedTie<Impl, Interface> {
    int Watts() const override { return this->Target().Watts(); }
};

class Lamp : public KryBaseUnknown {
    QO_DECLARE_CLASS(Lamp, KryBaseUnknown)

public:
    ~Lamp() override {
        if (onDeath)
            onDeath();
    }

    std::string Name() const { return "lamp"; }
    int Watts() const { return 40; }

    std::function<void()> onDeath;
};

class DeskLamp final : public Lamp {
    QO_DECLARE_CLASS(DeskLamp, Lamp)
};

class LampMeter final : public IMeter {
    QO_DECLARE_CLASS(LampMeter, IMeter)

    int Count() override { return ++m_count; }

    int m_count = 0;
};

QO_BIND_TIE(ILamp, Lamp);
QO_BIND_EXTENSION(IMeter, LampMeter, "DeskLamp");
QO_REGISTER_CREATOR("DeskLamp", DeskLamp);

TEST(ObjectModel, AnswersTheInterfacesOfBaseClassesAndTheBasesOfInterfaces) {
    const auto lamp = qoMake<DeskLamp>();
    const KryVar<INamed> named = lamp;
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Name(), "lamp");
    EXPECT_EQ(KryVar<ILamp>(named)->Watts(), 40);
    EXPECT_EQ(KryVar<INamed>(lamp), named);
    EXPECT_EQ(qoCast<DeskLamp>(named), lamp);
    EXPECT_STREQ(named->GetImpl()->IsA(), "DeskLamp");
    EXPECT_TRUE(lamp->IsAKindOf("Lamp"));

    QoUnknownPtr<IMeter> meter;
    EXPECT_EQ(qoMake<Lamp>()->QueryInterface(meter.Out()), E_NOINTERFACE);
    EXPECT_EQ(lamp->QueryInterface(meter.Out()), S_OK);
}

TEST(ObjectModel, AnAdapterKeepsItsObjectAlive) {
    auto lamp = qoMake<Lamp>();
    const QoWeakPtr<Lamp> weakLamp = lamp;
    KryVar<ILamp> handle = lamp;
    const QoWeakPtr<ILamp> weakHandle = handle;
    lamp.Reset();
    EXPECT_TRUE(weakLamp);
    EXPECT_EQ(weakHandle.Lock()->Watts(), 40);
    handle = NULL_var;
    EXPECT_FALSE(weakLamp);
    EXPECT_FALSE(weakHandle.Lock());
}

TEST(ObjectModel, ADestructorSeesItsWeakReferencesNullAndMayHoldItself) {
    auto lamp = qoMake<Lamp>();
    int deaths = 0;
    lamp->onDeath = [&deaths, self = lamp.Get(), weak = QoWeakPtr<Lamp>(lamp)] {
        ++deaths;
        EXPECT_FALSE(weak);
        EXPECT_FALSE(QoWeakPtr<Lamp>(self));
        EXPECT_TRUE(qoRetain(self));
    };
    lamp.Reset();
    EXPECT_EQ(deaths, 1);
}

TEST(ObjectModel, CreatesByNameAndKeepsOneExtensionPerComponent) {
    const auto meter = KryInstantiateComponent<IMeter>("DeskLamp");
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->Count(), 1);
    EXPECT_EQ(KryVar<IMeter>(meter->GetImpl())->Count(), 2);
    EXPECT_EQ(KryInstantiateComponent<IMeter>("DeskLamp")->Count(), 1);
    EXPECT_EQ(KryModeler::ListOfSupportedClass(IMeter::kIID), std::vector<std::string>{"DeskLamp"});
    EXPECT_FALSE(KryModeler::Create("FloorLamp"));
    EXPECT_FALSE(KryGetFunctionAddress("Lampkit", "SwitchOn"));
}

TEST(ObjectModelThreads, AWeakReferenceIsLockedSafelyWhileItsObjectDies) {
    for (int round = 0; round < 100; ++round) {
        auto lamp = qoMake<Lamp>();
        std::jthread reader([weak = QoWeakPtr<Lamp>(lamp)] {
            while (const auto locked = weak.Lock())
                EXPECT_FALSE(locked->onDeath);
        });
        lamp.Reset();
    }
}

TEST(Checks, AFailedCheckReportsItsOwnTextAndGoesOn) {
    const ExpectedChecks expected{"watts>0"};
    const int watts = 0;
    EXPECT_FALSE(QO_CHECK(watts>0));
    EXPECT_TRUE(QO_CHECK(watts == 0));
}

TEST(ChecksDeathTest, ReadingAnEmptyOptionalAborts) {
    const QoOpt<int> empty;
    EXPECT_DEATH(static_cast<void>(*empty), "AssertionFailed:");
}

} // namespace
