/*
 * Stands in for the real dialogs in a test. Answers queued beforehand are handed out in order, one
 * for each open-file call, and the arguments of each dialog call are appended to public lists for
 * the test to check afterwards. Queue an answer before the code under test opens the dialog, or
 * the call counts as cancelled.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/DialogBackend.h"

namespace testing_support {

// Answers the open-file dialog from a script and records every dialog shown.
class ScriptedDialogs final : public forms::DialogBackend {
public:
    struct OpenRequest {
        std::string filter;
        std::string title;
    };
    struct Message {
        std::string text;
        std::string caption;
    };
    struct HelpRequest {
        std::string file;
        int context;
    };

    // The next open-file dialog returns this path; std::nullopt cancels it.
    void answerNextOpen(std::optional<std::string> path) { answers_.push_back(std::move(path)); }

    std::optional<std::string> openFile(const std::string& filter, const std::string& title) override
    {
        openRequests.push_back({filter, title});
        // The request is already recorded by now, so a cancelled dialog still shows in the list.
        if (answers_.empty()) return std::nullopt;
        auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void showHelp(const std::string& helpFile, int context) override { helpRequests.push_back({helpFile, context}); }
    void messageBox(const std::string& text, const std::string& caption) override
    {
        messages.push_back({text, caption});
    }

    std::vector<OpenRequest> openRequests;
    std::vector<Message> messages;
    std::vector<HelpRequest> helpRequests;

private:
    std::deque<std::optional<std::string>> answers_;
};

}  // namespace testing_support
