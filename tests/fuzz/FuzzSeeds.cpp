// Writes the seed corpus of each fuzz target into <folder>/<target>/:
// a few well-formed inputs and a few of the lying ones the game meets.
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fixtures/pictures/HostilePictures.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/FakeMusicSong.h"

namespace {

using testsupport::MidiEvent;
using testsupport::MidiFileBytes;
using testsupport::MidiTrack;

void Write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray FromBytes(const testsupport::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void CommandSeeds(const QDir& folder)
{
    const char* commands[] = {
        "open \"/home/player/song.mid\" alias song", "play song", "stop song", "close song",
        "status song mode", "seek song to 0", "open song.mid type sequencer alias song wait", "status song length",
        "play song from 0 to 10 notify", "\"unterminated alias song", "",
    };
    int n = 0;
    for (const char* command : commands) Write(folder, QString("command-%1").arg(n++), QByteArray(command));
}

void SongSeeds(const QDir& folder)
{
    Write(folder, "short.mid", FromBytes(testsupport::ShortSong()));
    Write(folder, "two-tracks.mid",
          FromBytes(MidiFileBytes(1, 96,
                                  {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20}),
                                              MidiEvent(0xfffffff, {0xff, 0x51, 3, 0xff, 0xff, 0xff}),
                                              MidiEvent(0, {0xff, 0x2f, 0})}),
                                   MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(10, {64, 100}),
                                              MidiEvent(10, {0xf0, 2, 0x7e, 0xf7}), MidiEvent(0, {0xff, 0x2f, 0})})})));
    QByteArray riff("RIFF\x20\x00\x00\x00RMIDdata\x14\x00\x00\x00", 20);
    Write(folder, "wrapped.rmi", riff + FromBytes(MidiFileBytes(0, 1, {MidiTrack({MidiEvent(0, {0xff, 0x2f, 0})})})));
}

void PictureSeeds(const QDir& folder)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    for (const char* format : {"BMP", "JPEG", "PNG"})
        Write(folder, QString("small.%1").arg(format), picture_files::Encoded(picture, format));
    Write(folder, "small.gif", picture_files::Gif(picture));
    QByteArray topDown = picture_files::Encoded(picture, "BMP");
    topDown.replace(22, 4, QByteArray("\xf0\xff\xff\xff", 4));  // a height of -16: rows from the top
    Write(folder, "top-down.bmp", topDown);
    Write(folder, "claims-220-megapixels.bmp", picture_files::BmpClaiming(20000, 11000));
    Write(folder, "claims-8000-square.gif", hostile_pictures::SizeClaimingGif());
    Write(folder, "phone.jpg", picture_files::WithQuarterTurnTag(picture_files::Encoded(picture, "JPEG")));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const char* target : {"CommandParserFuzz", "SongReaderFuzz", "PictureHeaderFuzz"}) root.mkpath(target);
    CommandSeeds(QDir(root.filePath("CommandParserFuzz")));
    SongSeeds(QDir(root.filePath("SongReaderFuzz")));
    PictureSeeds(QDir(root.filePath("PictureHeaderFuzz")));
    return 0;
}
