#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "decoder/PictureDecoder.h"

namespace testing_support {

// Puts other picture decoder settings in place for one test and the game's back afterwards.
class DecoderSettingsForTest {
public:
    DecoderSettingsForTest() : saved_(decoder::CurrentDecoderSettings()) {}
    ~DecoderSettingsForTest() { decoder::CurrentDecoderSettings() = saved_; }
    DecoderSettingsForTest(const DecoderSettingsForTest&) = delete;
    DecoderSettingsForTest& operator=(const DecoderSettingsForTest&) = delete;

    decoder::DecoderSettings* operator->() { return &decoder::CurrentDecoderSettings(); }
    // The game's own decoder program.
    const std::string& realProgram() const { return saved_.program; }

    // Makes the decoder a shell script doing `body`, written at `path`.
    void useScript(const QString& path, const std::string& body)
    {
        QFile script(path);
        if (script.open(QIODevice::WriteOnly)) script.write(("#!/bin/sh\n" + body + "\n").c_str());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        decoder::CurrentDecoderSettings().program = path.toStdString();
    }

private:
    decoder::DecoderSettings saved_;
};

}  // namespace testing_support
