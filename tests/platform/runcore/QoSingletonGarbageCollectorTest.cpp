/*
 * Tests that the collector destroys singletons by rank, copes with those that unregister while it
 * works, and also runs when the process exits.
 */
#include "platform/runcore/QoSingletonGarbageCollector.h"

#include <gtest/gtest.h>

namespace {

/// Logs its letter when it dies: as a capital if the collector is dying.
class Service {
public:
    // The collector may delete the object from now on, so it must be made with new.
    Service(char iLetter, int iRank, std::string& oLog) : m_letter(iLetter), m_log(oLog) {
        QoSingletonGarbageCollector::Register(std::make_unique<QoSingletonHolder<Service>>(this, iRank));
    }

    ~Service() {
        // Logged before the dependant is deleted, so an owner's letter precedes its dependant's.
        m_log += QoSingletonGarbageCollector::IsDying() ? static_cast<char>(std::toupper(m_letter)) : m_letter;
        delete dependant;
        QoSingletonGarbageCollector::Unregister(this);
    }

    Service* dependant = nullptr;

private:
    char m_letter;
    std::string& m_log;
};

} // namespace

TEST(SingletonCollector, DestroysEachOnceByRankAndLetsThemUnregisterMeanwhile) {
    std::string log;
    new Service('c', 8, log);
    auto* const first = new Service('a', 4, log);
    first->dependant = new Service('b', 10, log);
    delete new Service('x', 1, log);

    // Rank 4 goes first and takes its dependant along, ahead of rank 8 despite the dependant's 10:
    // A, B, C. The x died earlier, outside a collection, hence its small letter.
    QoSingletonGarbageCollector::Collect();
    EXPECT_EQ(log, "xABC");
    EXPECT_TRUE(QoSingletonGarbageCollector::IsDying());
    QoSingletonGarbageCollector::Reset();
    EXPECT_FALSE(QoSingletonGarbageCollector::IsDying());
}

TEST(SingletonCollectorDeathTest, RunsAtExit) {
    struct Farewell {
        ~Farewell() { std::fputs("farewell", stderr); }
    };
    const auto leave = [] {
        QoSingletonGarbageCollector::Register(std::make_unique<QoSingletonHolder<Farewell>>(new Farewell, 1));
        std::exit(0);
    };
    EXPECT_EXIT(leave(), testing::ExitedWithCode(0), "farewell");
}
