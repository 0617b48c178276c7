// Sounds of the screens: a file that exists is handed to the player, anything
// else sounds the beep; the WAV files the system's player reads; and nothing the
// player does on failure reaches the caller.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/sys/Sound.h"

namespace {

// A WAV file: its "fmt " chunk (kind, channels, rate, bits), chunks put before
// its samples, and the samples.
QByteArray Wav(quint16 tipo, quint16 canais, quint32 taxa, quint16 bits, const QByteArray& amostras,
               const QByteArray& antes = {}) {
    QByteArray corpo;
    QDataStream out(&corpo, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("WAVEfmt ", 8);
    const quint16 quadro = quint16(canais * bits / 8);
    out << quint32(16) << tipo << canais << taxa << quint32(taxa * quadro) << quadro << bits;
    out.writeRawData(antes.constData(), int(antes.size()));
    out.writeRawData("data", 4);
    out << quint32(amostras.size());
    out.writeRawData(amostras.constData(), int(amostras.size()));
    QByteArray wav("RIFF");
    QDataStream tamanho(&wav, QIODevice::Append);
    tamanho.setByteOrder(QDataStream::LittleEndian);
    tamanho << quint32(corpo.size());
    return wav + corpo;
}
QByteArray Silencio(int bytes) { return QByteArray(bytes, '\0'); }

class Gravador : public sys::SoundPlayer {
public:
    void PlayFile(const QString& path) override {
        tocados << path;
        if (falha) throw std::runtime_error("no audio device");
    }
    void Beep() override { ++bipes; }
    QStringList tocados;
    int bipes = 0;
    bool falha = false;
};

class Som : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        anterior = sys::SetSoundPlayer(&gravador);
    }
    void TearDown() override { sys::SetSoundPlayer(anterior); }
    QString Arquivo(const char* nome, const QByteArray& conteudo) {
        const QString path = dir.filePath(QString::fromLatin1(nome));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return path;
    }
    QTemporaryDir dir;
    Gravador gravador;
    sys::SoundPlayer* anterior = nullptr;
};

TEST_F(Som, AnExistingFileIsPlayedAnythingElseBeeps) {
    const QString wav = Arquivo("erro.wav", "RIFF");
    const struct { const char* nome; QString path; bool toca; } casos[] = {
        {"existing file", wav, true},
        {"unset", QString(), false},
        {"missing file", dir.filePath(QStringLiteral("nenhum.wav")), false},
        {"a folder", dir.path(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador.tocados.clear();
        gravador.bipes = 0;
        sys::PlaySoundOrBeep(c.path);
        EXPECT_EQ(gravador.tocados, c.toca ? QStringList{c.path} : QStringList{});
        EXPECT_EQ(gravador.bipes, c.toca ? 0 : 1);
    }
}

TEST_F(Som, FailureOfThePlayerIsIgnored) {
    gravador.falha = true;
    const QString wav = Arquivo("erro.wav", "RIFF");
    EXPECT_NO_THROW(sys::PlaySoundOrBeep(wav));
    EXPECT_EQ(gravador.tocados, QStringList{wav});
    EXPECT_EQ(gravador.bipes, 0);
}

TEST(ReadWave, UncompressedSamplesOnly) {
    QByteArray extensivel = Wav(1, 2, 44100, 16, Silencio(8));
    // The extensible form: a 40-byte format chunk whose sub-format names PCM.
    extensivel.replace(16, 4, QByteArray("\x28\x00\x00\x00", 4));
    extensivel.replace(20, 2, QByteArray("\xfe\xff", 2));
    extensivel.insert(36, QByteArray("\x16\x00\x10\x00\x03\x00\x00\x00\x01\x00", 10) + QByteArray(14, '\x01'));
    const struct {
        const char* nome;
        QByteArray wav;
        bool le;
        int taxa, canais, bits;
        bool flutuante;
        int bytes;
    } casos[] = {
        {"16-bit mono", Wav(1, 1, 8000, 16, Silencio(8)), true, 8000, 1, 16, false, 8},
        {"8-bit stereo", Wav(1, 2, 22050, 8, Silencio(6)), true, 22050, 2, 8, false, 6},
        {"32-bit float", Wav(3, 1, 48000, 32, Silencio(8)), true, 48000, 1, 32, true, 8},
        {"extensible", extensivel, true, 44100, 2, 16, false, 8},
        {"a list chunk of odd length before the samples",
         Wav(1, 1, 8000, 16, Silencio(4), QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12)), true, 8000, 1, 16, false, 4},
        {"compressed (ADPCM)", Wav(2, 1, 8000, 4, Silencio(8)), false, 0, 0, 0, false, 0},
        {"24-bit", Wav(1, 1, 8000, 24, Silencio(6)), false, 0, 0, 0, false, 0},
        {"no channels", Wav(1, 0, 8000, 16, Silencio(8)), false, 0, 0, 0, false, 0},
        {"no samples", Wav(1, 1, 8000, 16, {}), false, 0, 0, 0, false, 0},
        {"samples cut short", Wav(1, 1, 8000, 16, Silencio(8)).chopped(3), false, 0, 0, 0, false, 0},
        {"not a RIFF file", QByteArray("not a sound at all"), false, 0, 0, 0, false, 0},
        {"samples before the format", QByteArray("RIFF\x0c\x00\x00\x00WAVEdata\x02\x00\x00\x00\x00\x00", 22), false,
         0, 0, 0, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sys::WaveSound s;
        ASSERT_EQ(sys::ReadWave(c.wav, s), c.le);
        if (!c.le) continue;
        EXPECT_EQ(s.sampleRate, c.taxa);
        EXPECT_EQ(s.channels, c.canais);
        EXPECT_EQ(s.bitsPerSample, c.bits);
        EXPECT_EQ(s.floatingPoint, c.flutuante);
        EXPECT_EQ(s.samples.size(), c.bytes);
    }
}

// The system's own player on what it may meet: a sound (on a build machine
// there may be no audio output to open), a file that is no sound, a missing file.
// Each returns to the caller; a file it cannot play opens no output and leaves
// the sound before it as it was; a sound stops the one before, so that at most
// one output and its samples are held however often it is called.
TEST_F(Som, SystemPlayerPassesOverWhatItCannotPlay) {
    sys::SetSoundPlayer(nullptr);
    const auto saidas = [] {
        int n = 0;
        for (QObject* o : QCoreApplication::instance()->children())
            n += o->inherits("QAudioSink") || o->inherits("QBuffer") ? 1 : 0;
        return n;
    };
    const QString som = Arquivo("silencio.wav", Wav(1, 1, 8000, 16, Silencio(16)));
    const QString texto = Arquivo("texto.wav", "not a sound");
    const QString nenhum = dir.filePath(QStringLiteral("nenhum.wav"));
    const int antes = saidas();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_NO_THROW(sys::PlaySoundOrBeep(som));
        const int comSom = saidas();
        EXPECT_TRUE(comSom == antes || comSom == antes + 2) << "one output with its samples, or none: " << comSom;
        for (const QString& path : {texto, nenhum}) {
            EXPECT_NO_THROW(sys::PlaySoundOrBeep(path));
            EXPECT_EQ(saidas(), comSom) << path.toStdString() << " opens no output and stops no sound";
        }
        QCoreApplication::processEvents();
    }
}

}  // namespace
