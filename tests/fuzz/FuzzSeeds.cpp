// Writes the seed corpus of each fuzz target into <folder>/<target>/:
// a few well-formed inputs and a few of the lying ones the game meets.
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "decoder/DecoderReply.h"
#include "infrastructure/system/PlainFile.h"
#include "tests/fixtures/pictures/HostilePictures.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/UnusualSongs.h"

namespace {

using testsupport::MidiEvent;
using testsupport::MidiFileBytes;
using testsupport::MidiTrack;

// Opening for writing empties an earlier file of the same name, so a second run replaces the
// seeds. The folder must exist already, since opening a file does not create it.
void Write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray FromBytes(const testsupport::Bytes& bytes)
{
    // The length is given because the bytes may contain zeros; the result is a copy that does not
    // depend on the source.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void CommandSeeds(const QDir& folder)
{
    // The last two are a quote that never closes and an empty command, beside the well-formed
    // ones.
    const char* commands[] = {
        "open \"/home/player/song.mid\" alias song", "play song", "stop song", "close song",
        "status song mode", "seek song to 0", "open song.mid type sequencer alias song wait", "status song length",
        "play song from 0 to 10 notify", "\"unterminated alias song", "",
    };
    int n = 0;
    // QByteArray measures the text up to its terminating zero and leaves that zero out, so the
    // empty command becomes an empty file. The names run from command-0 to command-10.
    for (const char* command : commands) Write(folder, QString("command-%1").arg(n++), QByteArray(command));
}

void SongSeeds(const QDir& folder)
{
    Write(folder, "short.mid", FromBytes(testsupport::ShortSong()));
    // Packs several rare cases into one valid song: 0xfffffff is the largest delta time that
    // MIDI's variable-length numbers can hold, 0xffffff the largest tempo value, the event {64,
    // 100} has no status byte and carries on the note-on before it, and a system exclusive message
    // follows.
    Write(folder, "two-tracks.mid",
          FromBytes(MidiFileBytes(1, 96,
                                  {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20}),
                                              MidiEvent(0xfffffff, {0xff, 0x51, 3, 0xff, 0xff, 0xff}),
                                              MidiEvent(0, {0xff, 0x2f, 0})}),
                                   MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(10, {64, 100}),
                                              MidiEvent(10, {0xf0, 2, 0x7e, 0xf7}), MidiEvent(0, {0xff, 0x2f, 0})})})));
    // The length of 20 must be given: the literal contains zeros, and without it the array would
    // end at the first one, after 5 bytes.
    QByteArray riff("RIFF\x20\x00\x00\x00RMIDdata\x14\x00\x00\x00", 20);
    Write(folder, "wrapped.rmi", riff + FromBytes(MidiFileBytes(0, 1, {MidiTrack({MidiEvent(0, {0xff, 0x2f, 0})})})));
    // The standard's rarer corners: long headers, unknown chunks, time code,
    // format 2 (the floods and the many tracks are left out: seeds stay small).
    for (const auto& [name, bytes] : testsupport::UnusualSongs()) {
        if (bytes.size() < 4096) Write(folder, QString::fromStdString(name), FromBytes(bytes));
    }
}

void PictureSeeds(const QDir& folder)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    for (const char* format : {"BMP", "JPEG", "PNG"})
        Write(folder, QString("small.%1").arg(format), picture_files::Encoded(picture, format));
    Write(folder, "small.gif", picture_files::Gif(picture));
    QByteArray topDown = picture_files::Encoded(picture, "BMP");
    // The four bytes are 0xfffffff0, which is -16, lowest byte first. Four bytes replace four, so
    // nothing after them moves, and the rows need no reordering because the picture is of one
    // colour.
    topDown.replace(22, 4, QByteArray("\xf0\xff\xff\xff", 4));  // a height of -16: rows from the top
    Write(folder, "top-down.bmp", topDown);
    Write(folder, "claims-220-megapixels.bmp", picture_files::BmpClaiming(20000, 11000));
    Write(folder, "claims-8000-square.gif", hostile_pictures::SizeClaimingGif());
    Write(folder, "phone.jpg", picture_files::WithQuarterTurnTag(picture_files::Encoded(picture, "JPEG")));
}

// What a decoder writes, caught in a file of memory.
template <typename Write>
QByteArray Written(Write write)
{
    // A file in memory takes a reply of whatever length without a second thread to drain it, as a
    // pipe would need. A failure at one of the steps gives an empty array.
    const sys::FileDescriptor file(::memfd_create("reply", MFD_CLOEXEC));
    if (!file.valid() || !write(file.get())) return {};
    // Writing leaves the file position at the end of the reply, so the current position is its
    // length; the reading then starts from offset 0.
    QByteArray bytes(static_cast<qsizetype>(::lseek(file.get(), 0, SEEK_CUR)), '\0');
    if (!sys::ReadAt(file.get(), 0, bytes.data(), static_cast<std::size_t>(bytes.size()))) return {};
    return bytes;
}

void DecoderSeeds(const QDir& folder)
{
    // This target's folder gets the picture files as well as the replies and the request.
    PictureSeeds(folder);
    QImage stored(8, 4, QImage::Format_RGB32);
    stored.fill(QColor(30, 200, 30));
    Write(folder, "reply-picture", Written([&](int fd) {
              return decoder::WriteDecodedPicture(fd, {stored, QSize(8, 4)});
          }));
    Write(folder, "reply-refusal", Written([](int fd) { return decoder::WriteRefusal(fd, ": it is too large"); }));
    // The length of 5 keeps the zero after the word as part of the seed; without it the array
    // would hold the 4 letters alone.
    Write(folder, "request-suffix", QByteArray("jpeg\0", 5));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // The folders are made before the seeds are written, since Write does not make them. Each name
    // must match the one used below, or its seeds would have no folder to go to.
    for (const char* target : {"CommandParserFuzz", "SongReaderFuzz", "PictureHeaderFuzz", "PictureDecoderFuzz"}) root.mkpath(target);
    CommandSeeds(QDir(root.filePath("CommandParserFuzz")));
    SongSeeds(QDir(root.filePath("SongReaderFuzz")));
    PictureSeeds(QDir(root.filePath("PictureHeaderFuzz")));
    DecoderSeeds(QDir(root.filePath("PictureDecoderFuzz")));
    return 0;
}
