// Every print export's demo run reads the same in its text file and in its PDF:
// as many pages, and page by page the words of the text file are those pdftotext
// reads from the PDF, in the same order. The run writes both files at once (the
// forms print the time of printing, so two runs would differ by the clock). Where
// the layout prints two texts over each other, on the paper as in the PDF, the
// text file can show only one character a cell: there, and only there (the PDF's
// words lie over one another), the words may differ. One test per family of
// exports, so that the families run side by side.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "tests/host/print/HostProcess.h"

namespace {

// A demo run: the library, then the export with its keys and options.
struct Impressao {
    const char* biblioteca;
    const char* comando;
};

struct Familia {
    const char* nome;
    std::vector<Impressao> impressoes;
};

void PrintTo(const Familia& familia, std::ostream* os) { *os << familia.nome; }

// The keys are the demo's (README and schema/demo); every print export of the
// libraries is here, but the trade bills of Mirandel, Selvono and Jalvira, which
// write their own text file and no pages for a PDF.
const Familia kFamilias[] = {
    {"NotasSaida",
     {{"Ventrel_3", "ex_impressao_nota_saida_cumbrel 1 2 3"},
      {"Ventrel_3", "ex_impressao_nota_saida_cumbrel_calveno 6 7"},
      {"Ventrel_3", "ex_impressao_nota_saida_cumbrel_monsaro 4 5"},
      {"Ventrel_3", "ex_impressao_nota_saida_cumbrel_continuo 11"},
      {"Ventrel_3", "ex_impressao_nota_saida_perudal 11"},
      {"Ventrel_3", "ex_impressao_nota_saida_cumbrel_rosteiro 11"},
      {"Ventrel_3", "ex_impressao_nota_saida_astomar 1401"},
      {"Ventrel_3", "ex_impressao_nota_saida_astomar 1402"},
      {"Ventrel_3", "ex_impressao_nota_saida_astomarcp 1401"},
      {"Ventrel_3", "ex_impressao_nota_saida_ferlanda 1505"},
      {"Ventrel_3", "ex_impressao_nota_saida_trovesa 1504"},
      {"Ventrel_3", "ex_impressao_nota_saida_lorvento 1 2 3"},
      {"Ventrel_3", "ex_impressao_nota_saida_lorventonorte 1 2 3"}}},
    {"NotasSaidaFirmas",
     {{"Ventrel_3", "ex_impressao_nota_saida_selvono 1601"},
      {"Ventrel_3", "ex_impressao_nota_saida_jalvira 1602"},
      {"Ventrel_3", "ex_impressao_nota_saida_obrelin 1603"},
      {"Ventrel_3", "ex_impressao_nota_saida_caspiro 1604"},
      {"Ventrel_3", "ex_impressao_nota_saida_solvaro 16 17"},
      {"Ventrel_3", "ex_impressao_nota_saida_varnique 13 14"},
      {"Ventrel_3", "ex_ImpressaoNotaSaidaVarniqueNovo 15"},
      {"Ventrel_3", "ex_impressao_nota_saida_zenquil 1501"},
      {"Ventrel_3", "ex_ImpressaoNotaSaidaPelumbo 1502"},
      {"Ventrel_3", "ex_impressao_nota_saida_murivel 1503"},
      {"Ventrel_3", "ex_ImpressaoNotaSaidaNevalto 1 2 3"},
      {"Ventrel_3", "ex_impressao_nota_saida_avulsa_servico_Tesmundo 31 32"}}},
    {"Devolucoes",
     {{"Ventrel_3", "ex_impressao_nota_devolucao_varnique 2001 2002"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_caspiro 2001"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_astomar 1901"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_astomarcp 1902"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_cumbrel 1801"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_cumbrel_calveno 1801"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_cumbrel_continuo 1801"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_cumbrel_monsaro 1801"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_cumbrel_perudal 1803"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_cumbrel_rosteiro 1801"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_lorventonorte 1701 1702"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_trovesa 1951 1952"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_ferlanda 2001 2002"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_obrelin 2001 2002"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_selvono 2001 2002"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_solvaro 2001 2002"},
      {"Ventrel_3", "ex_impressao_nota_devolucao_zenquil 2001 2002"},
      {"Ventrel_3", "ex_ImpressaoNotaDevolucaoNevalto 2001 2002"},
      {"Ventrel_3", "ex_ImpressaoNotaDevolucaoPelumbo 2001 2002"},
      {"Ventrel_3", "ex_ImpressaoNotaDevolucaoVarniqueNovo 2001 2002"}}},
    {"AvulsasCumbrel",
     {{"Ventrel_3", "ex_impressao_nota_avulsa_cumbrel 3301 3302 3303"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_cumbrel_monsaro 3304"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_cumbrel_calveno 3305"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_cumbrel_continuo 3341"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_cumbrel_perudal 3341"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_cumbrel_rosteiro 3342"},
      {"Ventrel_3", "ex_ImpressaoNotaAvulsaTesmundoOrquelo 3341 3342"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_lorvento 4101 4102 4103"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_lorventonorte 4103"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_mirandel 4104"}}},
    {"AvulsasClostra",
     {{"Ventrel_3", "ex_impressao_nota_avulsa_clostra 3801 3802"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_zenquil 3803"},
      {"Ventrel_3", "ex_ImpressaoNotaAvulsaPelumbo 3803"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_zenquil 3801"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_ferlanda 4701 4702 4703"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_trovesa 4701 4702 4703"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_solvaro 4401 4402"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_selvono 4411 4412"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_varnique 4301 4302 --property 4301"},
      {"Ventrel_3", "ex_ImpressaoNotaAvulsaVarniqueNovo 4301"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_obrelin 4303 4304"}}},
    {"AvulsasAstomar",
     {{"Ventrel_3", "ex_impressao_nota_avulsa_pintarel 4601 4602"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_astomar 4801 4802"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_astomar 4803"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_astomarcp 4804"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_gravelo 5001 5002 5003"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_caspiro 4901 4902"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_caspiro 4903"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_caspiro 4904"},
      {"Ventrel_3", "ex_ImpressaoNotaAvulsaNevalto 4501"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_murivel 4511"},
      {"Ventrel_3", "ex_impressao_nota_avulsa_murivel 4512 4513"}}},
    {"Cobranca",
     {{"Ventrel_3", "ex_impressao_boleto_selvono 3611 3612"},
      {"Ventrel_3", "ex_imprime_boletos_nota_saida_banco_do_brasil 3621 3622"},
      {"Ventrel_3", "ex_imprime_boletos_nota_saida_bradesco 3631 3632 --first-slip 500"},
      {"Ventrel_3", "ex_imprime_boletos_nota_saida_credinosp 3641 3642"},
      {"Ventrel_3", "ex_imprime_boletos_nota_saida_real 3651 3652"},
      {"Ventrel_3", "ex_impressao_duplicata_varnique 35061 35062 --key 2"},
      {"Ventrel_3", "ex_impressao_duplicata_caspiro 3503"}}},
    {"CertificadosAvulsos",
     {{"Ventrel_3", "ex_impressao_certificado_sanitario_quelvar 3461 --set edNumeroLacre=L-4471 --set edPlaca=QRT4B21"},
      {"Ventrel_3", "ex_ImpressaoGuiaTransitoQuelvar 3461"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_pristano 3461"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_selvono 3461"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_cumbrel 4151 --set edPlaca=RCB4D11"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_cumbrel_perudal 4151"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_cumbrel_rosteiro 4151"},
      {"Ventrel_3", "ex_ImpressaoCertificadoSanitarioCumbrelQuebral 4151"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_lorvento 4201"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_lorventonorte 4201"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_mirandel 4201"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_astomar 4202"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_ferlanda 4202"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_kavori 4007"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_tenquara 4005"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_avulso_dumarel 4006"},
      {"Ventrel_3", "ex_impressao_certificado_sanitario_sorvanha 3461"}}},
    {"GuiasAvulsas",
     {{"Ventrel_3", "ex_impressao_guia_transito_lorvento 4202"},
      {"Ventrel_3", "ex_impressao_guia_transito_gelmonte 4001"},
      {"Ventrel_3", "ex_impressaoGuiaTransitoHexando 4002"},
      {"Ventrel_3", "ex_impressao_guia_transito_hexando_bormeira 4003"},
      {"Ventrel_3", "ex_impressao_guia_transito_pristano 4004"},
      {"Ventrel_3", "ex_impressao_guia_transito_tenquara 4005"},
      {"Ventrel_3", "ex_impressao_guia_transito_avulso_dumarel 4006 --set OpcaoGuia=1"},
      {"Ventrel_3", "ex_impressao_guia_transito_kavori 4007 --set OpcaoGuia=1"},
      {"Ventrel_3", "ex_impressao_guia_transito_falquim 4153"},
      {"Ventrel_3", "ex_impressao_guia_transito_cumbrel 4151"},
      {"Ventrel_3", "ex_impressao_guia_transito_cumbrel_perudal 4151"},
      {"Ventrel_3", "ex_ImpressaoGuiaTransitoCumbrelQuebral 4151"},
      {"Ventrel_3", "ex_impressao_guia_transito_quebral 4151"}}},
    {"Certificados",
     {{"Ventrel_2", "ex_impressao_certificado_sanitario_quelvar 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_dumarel 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_kavori 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_astomar 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_astomar_para 5501 5502 --set Memo1=LACRADO"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_ferlanda 5501 5502"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_cumbrel 5201 --set edCertificado=5301"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_cumbrel_perudal 5201 --set edCertificado=5301"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_cumbrel_rosteiro 5201 --set edCertificado=5301"},
      {"Ventrel_2", "ex_ImpressaoCertificadoSanitarioCumbrelQuebral 5201 --set edCertificado=5301"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_murivel 5201 --set edCertificado=5711"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_lorvento 5801 5802"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_lorventonorte 5801 5802"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_mirandel 5801 5802 5803"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_avulso_mirandel --set Edit8=5401"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_pristano 5301 5302 --set CheckBox1=1"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_selvono 5301 5302 --set edCertificado=5351"},
      {"Ventrel_2", "ex_impressao_certificado_sanitario_sorvanha 5701"}}},
    {"Guias",
     {{"Ventrel_2", "ex_ImpressaoGuiaTransitoQuelvar 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_ImpressaoGuiaTransitoHexando 6001 6002 --set AdrockRadioGroup1=0 --set edCertificado=6051"},
      {"Ventrel_2", "ex_ImpressaoGuiaTransitoCumbrelQuebral 5901 --set edCertificado=5911"},
      {"Ventrel_2", "ex_impressao_guia_transito_cumbrel 5901 --set edCertificado=5911"},
      {"Ventrel_2", "ex_impressao_guia_transito_cumbrel_perudal 5901 --set edCertificado=5911"},
      {"Ventrel_2", "ex_impressao_guia_transito_quebral 5901 --set edCertificado=5911"},
      {"Ventrel_2", "ex_impressao_guia_transito_astomar 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_guia_transito_astomar_para 5501 5502 --set Memo1=LACRADO"},
      {"Ventrel_2", "ex_impressao_guia_transito_dumarel 2601 2602 --set AdrockRadioGroup1=0 --set cbLayoutAlternativo=1"},
      {"Ventrel_2", "ex_impressao_guia_transito_falquim 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_guia_transito_gelmonte 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_guia_transito_hexando_bormeira 6001 6002 --set edCertificado=6051"},
      {"Ventrel_2", "ex_impressao_guia_transito_kavori 2601 2602 --set edCertificado=4501"},
      {"Ventrel_2", "ex_impressao_guia_transito_lorvento 6301 6302 --set Memo1=LACRADO"},
      {"Ventrel_2", "ex_impressao_guia_transito_lorventonorte 6301 6302 --set Memo1=LACRADO"},
      {"Ventrel_2", "ex_impressao_guia_transito_mirandelbeef 6201 6202 --set Memo1=LACRADO"},
      {"Ventrel_2", "ex_impressao_guia_transito_avulso_mirandel --set Edit8=6201"},
      {"Ventrel_2", "ex_impressao_guia_transito_pristano 6001 6002 --set AdrockRadioGroup1=0 --set CheckBox1=1"},
      {"Ventrel_2", "ex_impressao_guia_transito_selvono 6001 6002 --set edCertificado=6051"},
      {"Ventrel_2", "ex_impressao_guia_transito_varnique 6151 6152 --set Memo1=LACRADO"}}},
};

// A page's words; the pages are parted by form feeds, and the last one's may end the text.
std::vector<QStringList> Paginas(const QString& texto) {
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    QStringList paginas = texto.split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    std::vector<QStringList> palavras;
    for (const QString& pagina : paginas) palavras.push_back(pagina.split(brancos, Qt::SkipEmptyParts));
    return palavras;
}

// What pdftotext reads from the PDF with `modo` (-layout: the text; -bbox: each word's box).
QString Pdftotext(const char* modo, const QString& pdf) {
    QProcess leitor;
    leitor.start(QStringLiteral("pdftotext"), {QLatin1String(modo), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                               QStringLiteral("-")});
    if (!leitor.waitForFinished(60000)) {
        leitor.kill();
        leitor.waitForFinished();
        return {};
    }
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

// The words of each page of the PDF that lie over another word of their page:
// texts the layout prints one over the other.
std::vector<QSet<QString>> Sobrepostas(const QString& pdf) {
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<QSet<QString>> paginas;
    for (const QString& pagina : Pdftotext("-bbox", pdf).split(QStringLiteral("<page "))) {
        std::vector<std::pair<QString, QRectF>> caixas;
        for (auto m = palavra.globalMatch(pagina); m.hasNext();) {
            const auto w = m.next();
            QString texto = w.captured(5);
            texto.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            texto.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            caixas.emplace_back(texto, QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                              QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())));
        }
        QSet<QString> sobre;
        for (std::size_t i = 0; i < caixas.size(); ++i)
            for (std::size_t j = i + 1; j < caixas.size(); ++j) {
                const QRectF comum = caixas[i].second.intersected(caixas[j].second);
                if (comum.width() > 0.5 && comum.height() > 0.5) sobre << caixas[i].first << caixas[j].first;
            }
        paginas.push_back(sobre);
    }
    if (!paginas.empty()) paginas.erase(paginas.begin());  // what precedes the first page
    return paginas;
}

// Whether two runs of words that part tell the same: the same characters, parted
// into words elsewhere (pdftotext joins texts the paper prints closer than its
// word gap), or an overprint, where pdftotext may part, join or reorder the words
// of texts lying over one another: a run holding such a word, or text words made
// of their characters only.
bool Desculpada(const QStringList& deTexto, const QStringList& dePdf, const QSet<QString>& sobrepostas) {
    if (deTexto.join(QString()) == dePdf.join(QString())) return true;
    if (dePdf.isEmpty()) {
        const QString marcas = QStringList(sobrepostas.begin(), sobrepostas.end()).join(QString());
        return !marcas.isEmpty() && std::all_of(deTexto.begin(), deTexto.end(), [&](const QString& w) {
            return std::all_of(w.begin(), w.end(), [&](QChar c) { return marcas.contains(c); });
        });
    }
    return std::any_of(dePdf.begin(), dePdf.end(), [&](const QString& w) {
        return std::any_of(sobrepostas.begin(), sobrepostas.end(),
                           [&](const QString& s) { return s == w || (s.size() > 2 && w.contains(s)); });
    });
}

// The runs of words where two pages part (a longest common sequence apart), as
// "text" -> "PDF", leaving out word breaks alone and the overprints.
QStringList Diferencas(const QStringList& texto, const QStringList& pdf, const QSet<QString>& sobrepostas) {
    const qsizetype n = texto.size(), m = pdf.size();
    std::vector<std::vector<int>> comum(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            comum[std::size_t(i)][std::size_t(j)] = texto[i] == pdf[j]
                                                        ? comum[std::size_t(i + 1)][std::size_t(j + 1)] + 1
                                                        : std::max(comum[std::size_t(i + 1)][std::size_t(j)], comum[std::size_t(i)][std::size_t(j + 1)]);
    QStringList diferencas;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && texto[i] == pdf[j]) {
            ++i, ++j;
            continue;
        }
        QStringList deTexto, dePdf;
        while ((i < n || j < m) && !(i < n && j < m && texto[i] == pdf[j])) {
            if (j >= m || (i < n && comum[std::size_t(i + 1)][std::size_t(j)] >= comum[std::size_t(i)][std::size_t(j + 1)]))
                deTexto << texto[i++];
            else
                dePdf << pdf[j++];
        }
        if (!Desculpada(deTexto, dePdf, sobrepostas))
            diferencas << QStringLiteral("\"%1\" -> \"%2\"").arg(deTexto.join(u' '), dePdf.join(u' '));
    }
    return diferencas;
}

class TextoPdfHostTest : public ::testing::TestWithParam<Familia> {
protected:
    static void SetUpTestSuite() {
        pristine_ = new QTemporaryDir;
        const hosttest::Outcome criado = hosttest::Program(
            QStringLiteral("tarvo-host"), {QStringLiteral("session")}, {},
            {QStringLiteral("TARVO_DATABASE_PATH=") + pristine_->filePath(QStringLiteral("tarvo.db")),
             QStringLiteral("TARVO_DATABASE_ROLEPASSWORD=Papel2026"), QStringLiteral("TARVO_SESSION_PASSWORD=Sessão2026")});
        ASSERT_EQ(criado.exitCode, 0) << criado.err.toStdString();
    }
    static void TearDownTestSuite() { delete pristine_; }

    // Prints the run to both files on a copy of the demo database, dropped afterwards.
    bool Imprime(const Impressao& impressao, const QString& texto, const QString& pdf) {
        const QString banco = pasta.filePath(QStringLiteral("tarvo.db"));
        QFile::copy(pristine_->filePath(QStringLiteral("tarvo.db")), banco);
        const QStringList argumentos = QStringList{QStringLiteral("print"), QStringLiteral("--lib"),
                                                   QLatin1String(impressao.biblioteca)} +
                                       QString::fromLatin1(impressao.comando).split(u' ') +
                                       QStringList{QStringLiteral("--text"), texto, QStringLiteral("--pdf"), pdf};
        const hosttest::Outcome saida =
            hosttest::Program(QStringLiteral("tarvo-host"), argumentos, {}, {QStringLiteral("TARVO_DATABASE_PATH=") + banco});
        for (const char* fim : {"", "-wal", "-shm", "-journal"}) QFile::remove(banco + QLatin1String(fim));
        EXPECT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        return saida.exitCode == 0;
    }

    static inline QTemporaryDir* pristine_ = nullptr;
    QTemporaryDir pasta;
};

TEST_P(TextoPdfHostTest, TextAndPdfReadTheSameWordsPagePerPage) {
    int n = 0;
    for (const Impressao& impressao : GetParam().impressoes) {
        SCOPED_TRACE(impressao.comando);
        const QString texto = pasta.filePath(QStringLiteral("%1.txt").arg(++n));
        const QString pdf = pasta.filePath(QStringLiteral("%1.pdf").arg(n));
        if (!Imprime(impressao, texto, pdf)) continue;

        const std::vector<QStringList> doTexto = Paginas(QString::fromUtf8(hosttest::ReadFile(texto)));
        const std::vector<QStringList> doPdf = Paginas(Pdftotext("-layout", pdf));
        const std::vector<QSet<QString>> sobrepostas = Sobrepostas(pdf);
        EXPECT_FALSE(doTexto.empty()) << "no page printed";
        EXPECT_EQ(doTexto.size(), doPdf.size()) << "pages";
        for (std::size_t p = 0; p < std::min(doTexto.size(), doPdf.size()); ++p) {
            const QStringList diferencas = Diferencas(doTexto[p], doPdf[p], sobrepostas.size() > p ? sobrepostas[p] : QSet<QString>());
            EXPECT_TRUE(diferencas.isEmpty()) << "page " << p + 1 << ": " << diferencas.join(QStringLiteral("; ")).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, TextoPdfHostTest, ::testing::ValuesIn(kFamilias),
                         [](const ::testing::TestParamInfo<Familia>& info) { return std::string(info.param.nome); });

}  // namespace
