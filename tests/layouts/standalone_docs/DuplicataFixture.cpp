/*
 * Points the session's trade-bill printer at two places a test can read back: a capture of the
 * placed texts, and a plain file in the temporary folder that takes the port's bytes. A test first
 * inserts receivables linked to an invoice, then runs a form, then asks for texts, font sets, file
 * lines or port bytes. The files are opened anew at each call, so a read shows what has been
 * written up to that moment.
 */
#include "DuplicataFixture.h"

#include <QFile>
#include <algorithm>

#include "platform/print/CaptureOutput.h"
#include "platform/text/TExtenso.h"
#include "platform/sys/Abort.h"

namespace duplicatafixture {

double ValorComPalavras(int tamanho) {
    const double valor = tamanho == 60 ? 244.77 : 254454.77;
    // Checks the premise of the tests: if the wording of amounts changes length, the failure names
    // the amount and not the form.
    EXPECT_EQ(text::TExtenso::Words(valor).size(), tamanho) << "the amount chosen for " << tamanho << " characters";
    return valor;
}

DuplicataFixture::DuplicataFixture() {
    print::TextPrinter& rd = sessao->tela.RDPrintDup();
    rd.SetSaida(dup);
    rd.UsaGerenciadorImpr = false;
    rd.PortaComunicacao = pasta.filePath(QStringLiteral("porta"));
    db.Insert(QStringLiteral("TARVO_FIN.ESPECIE_COBRANCA"), {{"ID_ESPECIE_COBRANCA", 1}, {"TIPO", u"CA"}, {"DESCRICAO", u"CARTEIRA"}});
}

double DuplicataFixture::Receber(double nota, const QString& numero, double valor, const QDate& vencimento,
                                 const ColumnValues& extra) {
    // The counter is raised before use, so the first receivable of a fixture is 5001.
    const double id = ++proximoTitulo_;
    ColumnValues colunas{{"SEQUENCIAL_TITULO_RECEBER", id}, {"NUMERO_TITULO", numero}, {"VALOR", valor},
                         {"DATA_VENCIMENTO", vencimento}, {"DATA_EMISSAO", QDate(2026, 12, 1)}, {"CODIGO_CLIENTE", nota},
                         {"ID_ESPECIE_COBRANCA", 1}, {"SITUACAO_DUPLICATA", u"G"}};
    // A column already in the list is overwritten in place, so it goes into the insert once; an
    // unknown one is appended. The link row and the returned id keep the generated number whatever
    // `extra` holds.
    for (const auto& [coluna, valor] : extra) {
        auto igual = std::find_if(colunas.begin(), colunas.end(), [&](const auto& c) { return c.first == coluna; });
        if (igual != colunas.end()) igual->second = valor;
        else colunas.emplace_back(coluna, valor);
    }
    db.Insert(QStringLiteral("TARVO_FIN.TITULO_RECEBER"), colunas);
    db.Insert(QStringLiteral("TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER"),
              {{"SEQUENCIAL_TITULO_RECEBER", id}, {"SEQUENCIAL_PEDIDO", nota}, {"SEQUENCIAL_NOTA_SAIDA", nota}});
    return id;
}

QString DuplicataFixture::Situacao(double titulo) {
    return Coluna(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SEQUENCIAL_TITULO_RECEBER = :chave"),
                  titulo)
        .AsString();
}

QString DuplicataFixture::Dup(int linha, int coluna) const {
    const auto texto = dup->At(1, linha, coluna);
    return texto ? texto->text : QString();
}

int DuplicataFixture::DupFonte(int linha, int coluna) const {
    const auto texto = dup->At(1, linha, coluna);
    // -1 tells "no text here" apart from a font set numbered 0.
    return texto ? texto->fontSet : -1;
}

namespace {
QByteArray Conteudo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
}  // namespace

QByteArray DuplicataFixture::Arquivo() const { return Conteudo(pasta.filePath(QStringLiteral("Dup.txt"))); }
QByteArray DuplicataFixture::Porta() const { return Conteudo(pasta.filePath(QStringLiteral("porta"))); }

QList<QByteArray> DuplicataFixture::Linhas() const {
    QList<QByteArray> linhas = Arquivo().split('\n');
    // Splitting text that ends in a line feed leaves an empty last piece. An absent or empty file
    // also splits into one empty piece, so it yields no lines.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    for (QByteArray& linha : linhas) linha.chop(linha.endsWith('\r') ? 1 : 0);
    return linhas;
}

void DuplicataFixture::PortaRecusada() {
    // Opening a file doesn't create its folder, so a path under a folder that doesn't exist fails
    // to open.
    sessao->tela.RDPrintDup().PortaComunicacao = pasta.filePath(QStringLiteral("sem-pasta/porta"));
}

}  // namespace duplicatafixture
