/*
 * Tests the scheduler's frames with a manager whose task each test supplies. The fixture puts its
 * manager in gManager, and the factory registered below hands that to whoever asks for the
 * singleton. Scheduler and launcher are shared instances that outlive each fixture, while the
 * manager lives only as long as its test.
 */
#include "platform/runcore/QoScheduler.h"

#include "platform/cmdkit/KryCommand.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/objkit/KryModeler.h"
#include "platform/runcore/QoLauncher.h"

#include <gtest/gtest.h>

namespace {

/// A manager whose only working operation is its task.
class TaskManager final : public QoISUIManager {
public:
    // An empty task would throw std::bad_function_call, so a test must set it before a frame runs.
    HRESULT RunTask() override { return task(); }

    HRESULT RegisterScenario(QoISUIScenario_var) override { return E_NOTIMPL; }
    QoISUIScenario_var RegisterScenario(const GUID&, const KryUnicodeString&) override { return {}; }
    HRESULT UnregisterScenario(QoISUIScenario_var&) override { return E_NOTIMPL; }
    void AddScenarioListener(const GUID&, KryBexEventHandler*) override {}
    void RemoveScenarioListener(const GUID&, KryBexEventHandler*) override {}
    bool IsScenarioRegistered(const GUID&) override { return false; }
    HRESULT GetScenarioCount(unsigned int&) const override { return E_NOTIMPL; }
    unsigned int GetScenarioCount() const override { return 0; }
    HRESULT GetScenario(unsigned int, QoISUIScenario*&) const override { return E_NOTIMPL; }
    QoISUIScenario_var FindScenarioByIID(const GUID&) override { return {}; }
    KryBexEventFactory* GetSUIEventFactory() override { return nullptr; }

    std::function<HRESULT()> task;
};

// Set only while a fixture exists; at other times the factory answers E_FAIL.
QoISUIManager* gManager = nullptr;

class TaskManagerFactory final : public QoISingletonFactory {
    KRY_DECLARE_CLASS(TaskManagerFactory, QoISingletonFactory)

public:
    HRESULT GetSingleton(unsigned int, void** oSingleton) override {
        *oSingleton = gManager;
        return gManager ? S_OK : E_FAIL;
    }
};

class Scheduler : public testing::Test {
protected:
    Scheduler() { gManager = &m_manager; }
    ~Scheduler() override { gManager = nullptr; }

    TaskManager m_manager;
    QoScheduler& m_scheduler = *QoScheduler::GetInstance();
    QoLauncher& m_launcher = *QoLauncher::GetInstance();
};

} // namespace

QO_BIND_BOA(QoISingletonFactory, TaskManagerFactory);
QO_REGISTER_CREATOR("QoSUIManagerFactory", TaskManagerFactory);

// The clock advances in each step, but the task runs only between start and stop: nothing at 1,
// then at 1 + 10 = 11 and 11 + 20 = 31, and nothing after the stop. The task's E_FAIL comes back
// from Step without ending the run. A second start answers S_FALSE unless its last argument is
// true.
TEST_F(Scheduler, RunsTheTaskOnceAFrameBetweenStartAndStop) {
    const QoTicks start = m_scheduler.GetTicks();
    std::vector<QoTicks> frames;
    m_manager.task = [&] {
        frames.push_back(QoGetSystemTime() - start);
        return E_FAIL;
    };
    EXPECT_EQ(m_scheduler.Step(1), S_FALSE);
    EXPECT_EQ(m_launcher.StartScheduler(nullptr), S_OK);
    EXPECT_EQ(m_scheduler.Step(10), E_FAIL);
    EXPECT_EQ(m_launcher.StartScheduler(nullptr), S_FALSE);
    EXPECT_EQ(m_launcher.StartScheduler(nullptr, true), S_OK);
    m_scheduler.Step(20);
    EXPECT_EQ(m_launcher.StopScheduler(), S_OK);
    EXPECT_EQ(m_launcher.StopScheduler(), S_FALSE);
    m_scheduler.Step(1);
    EXPECT_EQ(frames, (std::vector<QoTicks>{11, 31}));
}

TEST_F(Scheduler, FinishesAFrameThatStopsItAndOnlyThenDestroysCommands) {
    auto command = qoMake<KryCommand>();
    const QoWeakPtr<KryCommand> doomed = command;
    m_manager.task = [&] {
        // Gives up the only strong pointer, so that the weak one shows when the command really
        // dies.
        command.Detach()->RequestDelayedDestruction();
        // A frame asked for within a frame is refused, and the command must outlive the rest of
        // the task, even though that stops the scheduler.
        EXPECT_EQ(m_scheduler.RunFrame(), S_FALSE);
        EXPECT_TRUE(doomed);
        return m_launcher.StopScheduler();
    };
    m_launcher.StartScheduler(nullptr);
    EXPECT_EQ(m_scheduler.RunFrame(), S_OK);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(m_scheduler.IsRunning());
}

TEST_F(Scheduler, GoesOnAfterAFrameThatThrew) {
    m_launcher.StartScheduler(nullptr);
    m_manager.task = []() -> HRESULT { throw std::runtime_error("A behaviour of the host's"); };
    // The exception must reach the caller and still end the frame; otherwise the next RunFrame
    // would be refused with S_FALSE as a nested one.
    EXPECT_THROW(m_scheduler.RunFrame(), std::runtime_error);
    m_manager.task = [] { return S_OK; };
    EXPECT_EQ(m_scheduler.RunFrame(), S_OK);
}

// A clock set to 0 reads 1.
TEST(Clock, NeverReadsZero) {
    QoClock::Set(0);
    EXPECT_EQ(QoClock::Now(), 1U);
}
