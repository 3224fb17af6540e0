#include "app/ChosenFileCheck.h"

#include <QSocketNotifier>
#include <poll.h>

#include "infrastructure/system/PlainFileQuestion.h"

namespace app {
namespace {

constexpr int kWaitMilliseconds = 10;

}  // namespace

ChosenFileCheck::ChosenFileCheck() = default;

ChosenFileCheck::~ChosenFileCheck() { drop(); }

void ChosenFileCheck::operator()(const std::string& file, std::function<void(bool plain)> then)
{
    drop();
    auto question = std::make_unique<sys::PlainFileQuestion>(file);
    // Storage that answers at once answers within the handler, as a check
    // made here would; only storage slower than that leaves the handler.
    pollfd answer{question->answerFd(), POLLIN, 0};
    if (answer.fd < 0 || ::poll(&answer, 1, kWaitMilliseconds) > 0) {
        then(question->answer());
        return;
    }
    question_ = std::move(question);
    then_ = std::move(then);
    notifier_ = new QSocketNotifier(question_->answerFd(), QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { answered(); });
}

void ChosenFileCheck::answered()
{
    const bool plain = question_->answer();
    const auto then = std::move(then_);
    drop();
    then(plain);
}

// The notifier may be the one calling: it goes once the event loop is back.
void ChosenFileCheck::drop()
{
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    question_.reset();
    then_ = nullptr;
}

}  // namespace app
