#include "platform/sys/Sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QtEndian>

namespace sys {

namespace {

constexpr quint16 kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

quint16 U16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// The chunk "fmt " of a WAV file into `sound`; false when its samples are of a
// kind the player does not take.
bool LeFormato(const QByteArray& fmt, WaveSound& sound) {
    if (fmt.size() < 16) return false;
    quint16 codigo = U16(fmt, 0);
    // The extensible form names its kind in the first two bytes of its sub-format.
    if (codigo == kExtensible && fmt.size() >= 26) codigo = U16(fmt, 24);
    sound.channels = U16(fmt, 2);
    sound.sampleRate = int(U32(fmt, 4));
    sound.bitsPerSample = U16(fmt, 14);
    sound.floatingPoint = codigo == kFloat;
    if (sound.channels < 1 || sound.sampleRate < 1) return false;
    if (codigo == kFloat) return sound.bitsPerSample == 32;
    return codigo == kPcm && (sound.bitsPerSample == 8 || sound.bitsPerSample == 16 || sound.bitsPerSample == 32);
}

QAudioFormat FormatoQt(const WaveSound& s) {
    QAudioFormat f;
    f.setSampleRate(s.sampleRate);
    f.setChannelCount(s.channels);
    f.setSampleFormat(s.floatingPoint         ? QAudioFormat::Float
                      : s.bitsPerSample == 8  ? QAudioFormat::UInt8
                      : s.bitsPerSample == 16 ? QAudioFormat::Int16
                                              : QAudioFormat::Int32);
    return f;
}

// Plays on the default audio output. The output and its samples belong to the
// application, so that they go before it does; a new sound stops the one
// before. Opening the output fails at once where there is none.
class PlayerOfTheSystem : public SoundPlayer {
public:
    void PlayFile(const QString& path) override {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QFile arquivo(path);
        WaveSound som;
        if (!arquivo.open(QIODevice::ReadOnly) || !ReadWave(arquivo.readAll(), som)) return;
        const QAudioDevice saida = QMediaDevices::defaultAudioOutput();
        const QAudioFormat formato = FormatoQt(som);
        if (saida.isNull() || !saida.isFormatSupported(formato)) return;
        Para();
        amostras_ = new QBuffer(app);
        amostras_->setData(som.samples);
        amostras_->open(QIODevice::ReadOnly);
        saida_ = new QAudioSink(saida, formato, app);
        QAudioSink* s = saida_;
        QObject::connect(s, &QAudioSink::stateChanged, s, [s](QAudio::State estado) {
            if (estado == QAudio::IdleState) s->stop();
        });
        saida_->start(amostras_);
    }
    void Beep() override {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    }

private:
    void Para() {
        if (saida_) {
            saida_->stop();
            delete saida_;
        }
        delete amostras_;
    }

    QPointer<QAudioSink> saida_;
    QPointer<QBuffer> amostras_;
};

SoundPlayer*& Installed() {
    static SoundPlayer* player = nullptr;
    return player;
}

}  // namespace

SoundPlayer::~SoundPlayer() = default;

SoundPlayer& SystemSoundPlayer() {
    static PlayerOfTheSystem player;
    return player;
}

void PlaySoundOrBeep(const QString& path) {
    SoundPlayer& player = Installed() ? *Installed() : SystemSoundPlayer();
    try {
        if (!path.isEmpty() && QFileInfo(path).isFile()) player.PlayFile(path);
        else player.Beep();
    } catch (const std::exception&) {
    }
}

SoundPlayer* SetSoundPlayer(SoundPlayer* player) {
    SoundPlayer* previous = Installed();
    Installed() = player;
    return previous;
}

// Chunks follow the 12-byte RIFF header, each an id, a length and its bytes,
// padded to an even length; "fmt " must come before "data".
bool ReadWave(const QByteArray& file, WaveSound& sound) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return false;
    bool formato = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype tamanho = U32(file, at + 4);
        const qsizetype inicio = at + 8;
        if (tamanho > file.size() - inicio) return false;
        if (id == "fmt ") {
            if (!LeFormato(file.mid(inicio, tamanho), sound)) return false;
            formato = true;
        } else if (id == "data") {
            const int quadro = sound.channels * sound.bitsPerSample / 8;
            if (!formato || tamanho == 0 || tamanho % quadro != 0) return false;
            sound.samples = file.mid(inicio, tamanho);
            return true;
        }
        at = inicio + tamanho + (tamanho & 1);
    }
    return false;
}

}  // namespace sys
