#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <optional>

#include "tests/support/GameSession.h"

// The window comes first: the sound device, which may take long to answer,
// opens only once the window has been painted, and the game still starts up.
namespace {

using testing_support::GameSession;

// Notes at the client area's first paint whether the sound device was open.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(app::Soratopi& game) : game_(game) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !deviceOpenAtFirstPaint) deviceOpenAtFirstPaint = game_.startedUp();
        return false;
    }
    std::optional<bool> deviceOpenAtFirstPaint;

private:
    app::Soratopi& game_;
};

TEST(StartUpOrder, theSoundDeviceOpensOnlyAfterTheWindowIsPainted)
{
    GameSession session;
    EXPECT_FALSE(session.game().startedUp());
    FirstPaintWatch watch(session.game());
    session.client()->installEventFilter(&watch);
    bool startedUp = false;
    session.thenDo([&] { startedUp = session.game().startedUp(); });
    session.run();

    ASSERT_TRUE(watch.deviceOpenAtFirstPaint.has_value());
    EXPECT_FALSE(*watch.deviceOpenAtFirstPaint);
    EXPECT_TRUE(startedUp);
}

}  // namespace
