#pragma once
// Sounds of the screens: a sound file (WAV) played on the audio output, or the
// system's beep. Playing is started and never waited for, and a sound that cannot
// be played (no file, no audio device, a file that is no sound) is passed over: a
// sound never stops the work. Tests put a player of their own in place of the
// system's, so that nothing sounds.
#include <QByteArray>
#include <QString>

#include "platform/sys/Abort.h"

namespace sys {

class TARVO_PLATFORM_API SoundPlayer {
public:
    virtual ~SoundPlayer();
    // Starts playing the file; the result of playing is not waited for.
    virtual void PlayFile(const QString& path) = 0;
    virtual void Beep() = 0;
};

// Plays `path` through the player in use when it names an existing file, else
// sounds the beep. Whatever the player raises is ignored.
TARVO_PLATFORM_API void PlaySoundOrBeep(const QString& path);

// Installs `player` in place of the system's (nullptr: the system's again) and
// returns the one it replaces. The caller keeps ownership.
TARVO_PLATFORM_API SoundPlayer* SetSoundPlayer(SoundPlayer* player);

// The system's player: the file through Qt Multimedia's default audio output,
// the desktop's beep. A file that is no WAV the player can read, or a machine
// without an audio output, plays nothing.
TARVO_PLATFORM_API SoundPlayer& SystemSoundPlayer();

// The samples of a WAV file and how they are laid out.
struct WaveSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 (unsigned), 16 or 32 (signed), or 32 floating point
    bool floatingPoint = false;
    QByteArray samples;
};

// Reads a RIFF/WAVE file of uncompressed PCM or floating-point samples (8, 16 or
// 32 bits, any rate and channels); false for anything else.
TARVO_PLATFORM_API bool ReadWave(const QByteArray& file, WaveSound& sound);

}  // namespace sys
