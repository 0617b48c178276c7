/*
 * Writes stand-alone invoices to a text file with printer codes and hands the finished file over
 * as raw bytes. The entry function opens an Arquivo, reads the header rows inside a transaction,
 * takes each number from Numeracao or from the invoice, and lets a Nota write the invoice through
 * the shared Arquivo. The invoices are marked and the last numbers stored only after the
 * hand-over. The layout rests on each page being exactly 36 lines, since the code writes no form
 * feed.
 */
#include "U_Impressao_Nota_Avulsa_Pintarel.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Layouts.h"
#include "U_Numeracao.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/CodePage.h"
#include "platform/print/RawFile.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Pintarel {

namespace {

using U_Layouts::Data_Base;

const QByteArray kFimLinha("\r\n");
// ESC/P codes: ESC 0 and ESC 2 set the line spacing to 1/8 and 1/6 inch, ESC G and ESC H turn
// double strike on and off. The literal is split after the escape because a hex escape takes in
// all the hex digits that follow it, so an unsplit 0 would become part of the number.
const QByteArray kOitavoPolegada("\x1b" "0");
const QByteArray kSextoPolegada("\x1b" "2");
const QByteArray kDuploLiga("\x1b" "G");
const QByteArray kDuploDesliga("\x1b" "H");
const QByteArray kEscDc2("\x1b\x12");  // opens the number line and the carried-forward line

// The parts of a page must add up to this. The header takes 16 lines, so a carried page is 16 + 12
// + 1 + 7 = 36 and a last page 16 + 14 + 3 + 3 = 36. A line more or less in one part would shift
// the pages after it.
constexpr int kLinhasPagina = 36;
constexpr int kColunas = 80;
// A page carries forward once its item area holds this many lines (rows, the
// brought-forward line and the due-date heading alike)...
constexpr int kLinhasItens = 12;
// ...and its last page fills the area to this many before the closing block.
constexpr int kAreaItens = 14;
constexpr int kBrancosAposPagina = 7;  // after the carried-forward line
constexpr int kBrancosAposFechamento = 3;

// A negative count gives no blanks, which lets Direita and Esquerda subtract a text's length
// without checking it first.
QString Brancos(int n) { return Rotinas::Espacos(std::max(n, 0)); }
// Blanks in front up to n characters; a longer text is written whole.
QString Direita(const QString& texto, int n) { return Brancos(n - int(texto.size())) + texto; }
// Exactly n characters: blanks behind, or the text cut.
QString Esquerda(const QString& texto, int n) { return (texto + Brancos(n - int(texto.size()))).left(n); }
QString Mascara(const char* mascara, double valor) { return text::FormatFloat(QString::fromLatin1(mascara), valor); }
// 1234.5 formats to eight characters and gets four blanks in front, so amounts of up to 12
// characters end in the same column.
QString Valor(double valor) { return Direita(Mascara("##,###,##0.00", valor), 12); }

// The input/output error of the file, naming it.
[[noreturn]] void FalhaArquivo(const QString& texto, const QFile& arquivo) {
    // `texto` has %1 for the path and %2 for the system's message. The two-argument `arg` fills
    // both in one go, so a path that itself contains %2 is left as it is.
    throw std::runtime_error(texto.arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()).toStdString());
}

// The file as it is written, line by line, and the same lines as pages of 36 for
// the destinations that show pages. The file is closed whatever ends the run.
class Arquivo {
public:
    // Keeps a reference to the code page, which therefore has to outlive this object. Truncate
    // empties a file left by an earlier run as soon as it is opened.
    Arquivo(const QString& caminho, const print::CodePage& pagina) : pagina_(pagina) {
        arquivo_.setFileName(caminho);
        if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            FalhaArquivo(QStringLiteral("Não foi possível criar o arquivo %1: %2"), arquivo_);
        job_.setup.lines = kLinhasPagina;
        job_.setup.columns = kColunas;
    }
    Arquivo(const Arquivo&) = delete;
    Arquivo& operator=(const Arquivo&) = delete;

    // Lines are written and counted only here, which keeps the file, the raw bytes and the page
    // view in step. The control bytes go in front unencoded and are left out of the page view. A
    // short write throws before the line is counted.
    void Linha(const QString& texto = {}, const QByteArray& controle = {}) {
        const QByteArray bytes = controle + pagina_.Encode(texto) + kFimLinha;
        if (arquivo_.write(bytes) != bytes.size()) FalhaArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2"), arquivo_);
        job_.bytes += bytes;
        if (linhas_ > 0 && linhas_ % kLinhasPagina == 0) job_.pages.NewPage();
        if (!texto.isEmpty()) job_.pages.Place(linhas_ % kLinhasPagina + 1, 1, texto, 0);
        ++linhas_;
    }
    void Linhas(int quantas) {
        for (int i = 0; i < quantas; ++i) Linha();
    }

    // The file closed, as the printer is to receive it.
    print::RawJob Fecha() {
        // Buffered bytes may fail to reach the disk only now, so the flush and the file's error
        // state after closing are both checked before the job goes out.
        const bool gravado = arquivo_.flush();
        arquivo_.close();
        if (!gravado || arquivo_.error() != QFileDevice::NoError)
            FalhaArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2"), arquivo_);
        // Moves the job out of the object, so this is to be called once, after the last line.
        return std::move(job_);
    }

private:
    const print::CodePage& pagina_;
    QFile arquivo_;
    print::RawJob job_;
    int linhas_ = 0;
};

// One invoice's pages. Every page is 36 lines: the header, an item area that
// carries forward after 12 lines (the last page's filled to 14), then either the
// carried-forward line and 7 empty lines or the closing block and 3 empty lines.
class Nota {
public:
    // cnpj_ is computed through Campo, which reads cabecalho_, so cabecalho_ has to stay declared
    // before cnpj_: members are initialised in the order of their declaration. Type 'J' selects
    // the CNPJ mask, any other the CPF mask. The query is held by reference and must stay on this
    // invoice's row while the object prints.
    Nota(Arquivo& arquivo, const db::Query& cabecalho, double numero)
        : arquivo_(arquivo), cabecalho_(cabecalho), numero_(numero),
          cnpj_(Campo("TIPO_PESSOA") == u"J" ? U_Layouts::MascaraCnpj(Campo("CGC_CLIENTE"))
                                             : U_Layouts::MascaraCpf(Campo("CGC_CLIENTE"))) {}

    void Imprime() {
        Cabecalho(false);
        db::Query linhas(Data_Base());
        linhas.SQL().Assign(U_Impressao_Nota_Avulsa_Pintarel::Linhas());
        linhas.ParamByName(QStringLiteral("seq_nota")).SetValue(Numero("SEQUENCIAL_NOTA_SAIDA"));
        linhas.Open();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) Linha(linhas);
        Fechamento();
    }

private:
    QString Campo(const char* coluna) const { return cabecalho_.FieldByName(QString::fromLatin1(coluna)).AsString(); }
    double Numero(const char* coluna) const { return cabecalho_.FieldByName(QString::fromLatin1(coluna)).AsFloat(); }

    // Writes 16 lines whatever the data holds. Esquerda pads and cuts, so the field after it keeps
    // its column: 8 + 44 + 4 puts CEP_CLIENTE at column 57, and 8 + 35 + 13 and 8 + 27 + 21 put
    // the district and the UF there too. On a carried page the CEP stands nine columns further
    // right.
    void Cabecalho(bool continuacao) {
        // A code without text still ends its line, so each of these uses up one of the 16.
        arquivo_.Linha({}, kOitavoPolegada);
        arquivo_.Linha({}, kSextoPolegada);
        arquivo_.Linha({}, kDuploLiga);
        arquivo_.Linha(Brancos(69) + Direita(Mascara("#######0", numero_), 8), kEscDc2);
        arquivo_.Linha({}, kDuploDesliga);
        arquivo_.Linha();
        arquivo_.Linha(Brancos(60) + Esquerda(Campo("CODIGO_NATUREZA_OPERACAO"), 7));
        arquivo_.Linha(Brancos(60) + Campo("DATA_EMISSAO"));
        arquivo_.Linhas(2);
        arquivo_.Linha(Brancos(8) + Esquerda(Campo("RAZAO_SOCIAL_CLIENTE"), 44) + Brancos(continuacao ? 13 : 4) +
                       Campo("CEP_CLIENTE"));
        arquivo_.Linha(Brancos(8) + Esquerda(Campo("ENDERECO_CLIENTE"), 35) + Brancos(13) +
                       Esquerda(Campo("BAIRRO_CLIENTE"), 17));
        arquivo_.Linha(Brancos(8) + Esquerda(Campo("CIDADE_CLIENTE"), 27) + Brancos(21) + Campo("UF_CLIENTE"));
        arquivo_.Linha(Brancos(8) + Esquerda(cnpj_, 23) + Brancos(24) + Esquerda(Campo("INSCRICAO_ESTADUAL_CLIENTE"), 16));
        arquivo_.Linhas(2);
    }

    // One row of the item area, after the brought-forward line a carried page
    // opens with. The running amount counts the items only and restarts with each
    // brought-forward line. The due-date heading never lands on a page's last
    // item line: its receivable would run past the area.
    void Linha(const db::Query& linha) {
        const QString tipo = linha.FieldByName(QStringLiteral("tipo")).AsString();
        const QString descricao = linha.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        const double unitario = linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
        const double total = linha.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        const bool titulo = tipo != u"I" && tipo != u"D";
        // With 11 lines used one is left, but the heading and its first receivable need two and
        // would make 13. The blank line fills the area to 12, so the page still comes to 36 lines.
        // This stands before the brought-forward check because the break made here may call for
        // that line.
        if (titulo && vencimentoPendente_ && naPagina_ == kLinhasItens - 1) {
            arquivo_.Linha();
            ++naPagina_;
            Quebra();
        }
        // An amount of 0 gets no line. The line counts towards the 12, which leaves 11 for the
        // rows below it.
        if (transportando_ && soma_ != 0) {
            arquivo_.Linha(Brancos(7) + QStringLiteral("DE TRANSPORTE") + Brancos(40) + Valor(soma_));
            soma_ = 0;
            transportando_ = false;
            ++naPagina_;
        }
        if (tipo == u"I") {
            const double quantidade = linha.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            arquivo_.Linha(Brancos(1) + Direita(Mascara("#,###,##0", quantidade), 8) + Brancos(1) + Esquerda(descricao, 38) +
                           Brancos(1) + Direita(Mascara("##,###,##0.0000", unitario), 9) + Brancos(2) +
                           Direita(Mascara("#,###,##0.00", total), 10));
            soma_ += total;
        } else if (tipo == u"D") {
            // In a discount row VALOR_UNITARIO is the percentage and VALOR_TOTAL the amount, as
            // Linhas() selects them. The amount ends at column 70 (2 + 40 + 16 + 12), as an item's
            // total does (1 + 8 + 1 + 38 + 1 + 9 + 2 + 10), but is not added to soma_.
            const QString texto = descricao + QStringLiteral(" (") + Direita(Mascara("##0.00%", unitario), 7) + QStringLiteral(" )");
            arquivo_.Linha(Brancos(2) + Esquerda(texto, 40) + Brancos(16) + Valor(total));
        } else {
            // The flag drops with the first receivable, so the heading comes once per invoice even
            // when the receivables go on over the page.
            if (vencimentoPendente_) {
                arquivo_.Linha(Brancos(12) + QStringLiteral("VENCIMENTO(s):"));
                vencimentoPendente_ = false;
                ++naPagina_;
            }
            // A receivable's amount travels in VALOR_UNITARIO; the statement gives it a
            // VALOR_TOTAL of 0.
            arquivo_.Linha(Brancos(13) + descricao + QStringLiteral("  -  ") + Valor(unitario));
        }
        // The break follows the twelfth line at once, whether or not another row comes; if none
        // does, the closing block stands on a page with an empty item area.
        if (++naPagina_ >= kLinhasItens) Quebra();
    }

    // Needs 12 lines in the item area, so that this line and the 7 empty ones complete the page
    // before the next header. soma_ is left standing for the brought-forward line, and naPagina_
    // restarts at 0 because header lines are not part of the area.
    void Quebra() {
        transportando_ = true;
        arquivo_.Linha(Brancos(5) + QStringLiteral("A TRANSPORTAR") + Brancos(40) + Valor(soma_), kEscDc2);
        arquivo_.Linhas(kBrancosAposPagina);
        Cabecalho(true);
        naPagina_ = 0;
    }

    // The observation's first 165 characters over three lines, the invoice's
    // total at the end of the third.
    void Fechamento() {
        // naPagina_ is 0 to 11 here, since a twelfth line has already caused a break, so 3 to 14
        // empty lines are written.
        arquivo_.Linhas(kAreaItens - naPagina_);
        const QString total = Direita(Mascara("#,###,##0.00", Numero("VALOR_TOTAL")), 12);
        // Has to be a single line of text: Arquivo counts one line per call, so a line end inside
        // the text would push the page past 36.
        const QString observacao = U_TARVO::JuntaLinhas(Campo("Observacao_Nota"));
        // Both branches write three lines. `mid` past the end gives an empty text, which Esquerda
        // turns into 55 blanks: an observation of 60 characters leaves 5 on the second line and
        // none on the third, and the total keeps its column.
        if (observacao.isEmpty()) {
            arquivo_.Linhas(2);
            arquivo_.Linha(Brancos(58) + total);
        } else {
            arquivo_.Linha(Brancos(1) + observacao.mid(0, 55));
            arquivo_.Linha(Brancos(1) + Esquerda(observacao.mid(55, 55), 55));
            arquivo_.Linha(Brancos(1) + Esquerda(observacao.mid(110, 55), 55) + Brancos(1) + total);
        }
        arquivo_.Linhas(kBrancosAposFechamento);
    }

    Arquivo& arquivo_;
    const db::Query& cabecalho_;
    const double numero_;
    const QString cnpj_;
    int naPagina_ = 0;          // lines of the current page's item area
    double soma_ = 0;           // the running amount of the items
    bool transportando_ = false;
    bool vencimentoPendente_ = true;
};

// The numbers a numbering run gives, per company: the first continues the
// company's number table (drawn under its lock), each next one goes up by one,
// and none is a number another printed invoice of the company already carries.
class Numeracao {
public:
    // try_emplace tells whether the company is new to the run. If ProximaNota gives 501 for a
    // company's first invoice, its next ones get 502 and 503 without asking the table again. Each
    // number passes VerificaNumeroLivre before it is returned.
    double Proxima(double empresa, double sequencial) {
        const auto [ultima, primeira] = ultimas_.try_emplace(empresa, 0);
        ultima->second = primeira ? U_Numeracao::ProximaNota(empresa, QString()) : ultima->second + 1;
        U_Numeracao::VerificaNumeroLivre(empresa, ultima->second, sequencial);
        return ultima->second;
    }
    // Stores one number per company, the last it was given. When the invoices keep their own
    // numbers the map is empty and nothing is stored.
    void GravaUltimas() const {
        for (const auto& [empresa, numero] : ultimas_) U_Numeracao::GravaUltimaNota(empresa, numero);
    }

private:
    std::map<double, double> ultimas_;
};

// Key and number kept aside, since the marking happens after the header query has moved on and
// closed.
struct Impressa {
    double sequencial;
    double numero;
};

// A numbering run writes the status, series 'U' and the new number in one UPDATE; otherwise only
// the status changes. The parameter :2 exists in the first form alone, so it is set only there.
void Marca(const Impressa& nota, bool numera) {
    db::Query marca(Data_Base());
    marca.SQL().Add(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA "));
    if (numera) {
        marca.SQL().Add(QStringLiteral("   SET SITUACAO = 'I' ,"));
        marca.SQL().Add(QStringLiteral("       SERIE = 'U' ,"));
        marca.SQL().Add(QStringLiteral("       NOTA_SAIDA = :2"));
        marca.ParamByName(QStringLiteral("2")).SetValue(nota.numero);
    } else {
        marca.SQL().Add(QStringLiteral("   SET SITUACAO = 'I' "));
    }
    marca.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 "));
    marca.ParamByName(QStringLiteral("1")).SetValue(nota.sequencial);
    marca.ExecSQL();
}

// Plain column lines of the header statement.
QStringList Colunas(std::initializer_list<const char*> colunas) {
    // Each line ends in a comma, so this cannot supply the last column of a SELECT list.
    QStringList linhas;
    for (const char* coluna : colunas) linhas << QStringLiteral("       %1,").arg(QString::fromLatin1(coluna));
    return linhas;
}

}  // namespace

// Nota looks its columns up by these aliases; OBSERVACAO_NOTA, for one, is OBSERVACOES_CORPO under
// another name. The outer joins keep an invoice without a carrier or a customer type, and a
// missing carrier reads 'O PROPRIO'. kListaChaves completes the key condition on its own line, and
// only rows of ORIGEM 'M' are taken.
QStringList Cabecalho() {
    QStringList sql{QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,")};
    sql << Colunas({"NOTA_SAIDA.NOTA_SAIDA", "NOTA_SAIDA.SEQUENCIAL_PEDIDO", "NOTA_SAIDA.CODIGO_FORNECEDOR",
                    "NOTA_SAIDA.ESPECIE", "NOTA_SAIDA.SERIE", "NOTA_SAIDA.DATA_SAIDA", "NOTA_SAIDA.DATA_EMISSAO",
                    "NOTA_SAIDA.TOTAL_PRODUTOS", "NOTA_SAIDA.VALOR_TOTAL", "NOTA_SAIDA.OBSERVACOES", "NOTA_SAIDA.DESCONTO",
                    "NOTA_SAIDA.FRETE", "NOTA_SAIDA.DESPESAS_ACESSORIAS", "NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS",
                    "NOTA_SAIDA.OBSERVACOES_CORPO", "NOTA_SAIDA.OBSERVACOES_ADICIONAIS", "NOTA_SAIDA.QUANTIDADE_VOLUMES",
                    "NOTA_SAIDA.ESPECIE_VOLUMES", "NOTA_SAIDA.MARCA", "NOTA_SAIDA.SITUACAO",
                    "NOTA_SAIDA.PRORROGACAO_VENCIMENTO", "NOTA_SAIDA.DESCONTO_VALOR", "NOTA_SAIDA.SEQUENCIAL_ROMANEIO"})
        << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
        // The company whose number table a numbering run continues.
        << Colunas({"NOTA_SAIDA.CODIGO_EMPRESA", "NOTA_SAIDA.SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA.PESO_BRUTO",
                    "NOTA_SAIDA.PESO_LIQUIDO", "CLIENTE.CODIGO_CLIENTE", "CLIENTE.SEQUENCIAL_MODELO_ROTULO",
                    "CLIENTE.SEQUENCIAL_REGIAO_VENDA"})
        << QStringLiteral("       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,") << Colunas({"CLIENTE.NOME_FANTAZIA"})
        << QStringLiteral("       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,")
        << QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE,") << QStringLiteral("       CLIENTE.CGC    CGC_CLIENTE,")
        << QStringLiteral("       CLIENTE.INSCRICAO_ESTADUAL  INSCRICAO_ESTADUAL_CLIENTE,") << Colunas({"CLIENTE.E_MAIL"})
        << QStringLiteral("       CLIENTE.FONE FONE_CLIENTE,") << QStringLiteral("       CLIENTE.FAX FAX_CLIENTE,")
        << Colunas({"CLIENTE.CEP_COBRANCA"}) << QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE,")
        << Colunas({"CLIENTE.CIDADE_COBRANCA", "CLIENTE.CAIXA_POSTAL"})
        << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA ||") + QStringLiteral(" ' ' ") +
               QStringLiteral(" || CLIENTE.NUMERO_COBRANCA  ENDERECO_COBRANCA,")
        << Colunas({"CLIENTE.BAIRRO_COBRANCA", "CLIENTE.UF_COBRANCA"}) << QStringLiteral("       CLIENTE.CEP  CEP_CLIENTE,")
        << Colunas({"CLIENTE.E_MAIL_COBRANCA", "CLIENTE.FONE_COBRANCA", "CLIENTE.FAX_COBRANCA",
                    "CLIENTE.CAIXA_POSTAL_COBRANCA", "CLIENTE.TIPO_PESSOA"})
        << QStringLiteral("       CLIENTE.UF  UF_CLIENTE,")
        << Colunas({"CLIENTE.CGC_MATRIZ", "CLIENTE.CODIGO_CONTA_CONTABIL", "CLIENTE.SUFRAMA", "CLIENTE.LIMITE_CREDITO",
                    "CLIENTE.PONTO_REFERENCIA"})
        << QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,") << Colunas({"TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA"})
        << QStringLiteral("       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE "
                          "TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.BAIRRO  BAIRRO_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA,") << QStringLiteral("       TRANSPORTADORA.UF UF_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
        << QStringLiteral("       TRANSPORTADORA.TELEFONE  FONE_TRANSPORTADORA,")
        << QStringLiteral("       TRANSPORTADORA.FAX  FAX_TRANSPORTADORA,") << Colunas({"TRANSPORTADORA.PLACA_VEICULO"})
        << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,")
        << QStringLiteral("       TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,")
        << QStringLiteral("       TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,")
        << QStringLiteral("       TARVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,")
        << QStringLiteral("       TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,")
        << QStringLiteral("       TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,")
        << QStringLiteral("       TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI")
        << QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA,") << QStringLiteral("       TARVO_FIN.CLIENTE,")
        << QStringLiteral("       TARVO_VEN.TRANSPORTADORA,") << QStringLiteral("       TARVO_FIN.TIPO_CLIENTE")
        << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE")
        << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
        << QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)")
        << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA ") + U_Impressao_Nota_Avulsa::kListaChaves
        << QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'");
    return sql;
}

// The three parts need the same 11 columns in the same order, and TIPO tells Nota::Linha how to
// read them: VALOR_UNITARIO is a price for 'I', a percentage for 'D' and the amount for 'T'. GROUP
// BY gives one row per different due date and value; a receivable without a due date reads
// 'C/APRES'.
QStringList Linhas() {
    return {
        QStringLiteral(" SELECT 'I' TIPO,"),
        QStringLiteral("        I.DESCRICAO,"),
        QStringLiteral("        I.QUANTIDADE,"),
        QStringLiteral("        I.VALOR_UNITARIO,"),
        QStringLiteral("        I.VALOR_TOTAL,"),
        QStringLiteral("        I.INSS,"),
        QStringLiteral("        I.IRRF,"),
        QStringLiteral("        I.IPI,"),
        QStringLiteral("        I.ICMS,"),
        QStringLiteral("        round( decode(i.desconto_percentual, 0, ((i.desconto_valor * 100) / (i.quantidade * "
                       "i.valor_unitario)), i.desconto_percentual ) ,2) percentual_desconto, "),
        QStringLiteral("        round( sum( decode(i.ipi_valor, 0, ((i.valor_total * i.ipi) / 100), i.ipi_valor) ) over() ,2) "
                       "valor_ipi "),
        QStringLiteral("   FROM TARVO_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral("  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral(" UNION ALL "),
        QStringLiteral(" SELECT 'D' TIPO, "),
        QStringLiteral("        DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', "
                       "'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO, "),
        QStringLiteral("        0 QUANTIDADE, "),
        QStringLiteral("        D.PERCENTUAL VALOR_UNITARIO, "),
        QStringLiteral("        D.VALOR      VALOR_TOTAL, "),
        QStringLiteral("        0 INSS, "),
        QStringLiteral("        0 IRRF, "),
        QStringLiteral("        0 IPI, "),
        QStringLiteral("        0 ICMS, "),
        QStringLiteral("        0 PERCENTUAL_DESCONTO, "),
        QStringLiteral("        0 VALOR_IPI "),
        QStringLiteral("   FROM TARVO_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral(" UNION ALL "),
        QStringLiteral(" SELECT 'T' TIPO, "),
        QStringLiteral("        (CASE WHEN (T.DATA_VENCIMENTO IS NULL) THEN 'C/APRES' ELSE TO_CHAR(T.DATA_VENCIMENTO, "
                       "'DD/MM/YYYY') END) DESCRICAO, "),
        QStringLiteral("        0 QUANTIDADE, "),
        QStringLiteral("        NVL(T.VALOR,0) VALOR_UNITARIO, "),
        QStringLiteral("        0 VALOR_TOTAL, "),
        QStringLiteral("        0 INSS, "),
        QStringLiteral("        0 IRRF, "),
        QStringLiteral("        0 IPI, "),
        QStringLiteral("        0 ICMS,    "),
        QStringLiteral("        0 PERCENTUAL_DESCONTO, "),
        QStringLiteral("        0 VALOR_IPI "),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N, "),
        QStringLiteral("       TARVO_FIN.TITULO_RECEBER T "),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA "),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA "),
        QStringLiteral(" GROUP BY T.DATA_VENCIMENTO, "),
        QStringLiteral("          T.VALOR "),
    };
}

QString CaminhoArquivo() {
    // A blank setting falls back to the current working folder. The name is fixed, so a run
    // replaces the file an earlier one left in the same folder.
    const QString pasta = sys::Settings::Text(QStringLiteral("Print/InvoiceFileFolder"));
    return QDir(pasta.trimmed().isEmpty() ? QDir::currentPath() : pasta).filePath(QStringLiteral("Nota.txt"));
}

// The file is complete and taken by the printer before any invoice is marked; a
// numbering run holds the number table's lock from its first number until its
// numbers are stored, and a run that fails stores none of them.
void impressao_nota_avulsa_pintarel(hostabi::TF_Nota_Avulsa&, print::TextPrinter&) {
    // An unknown code page is refused before anything is written or numbered.
    const print::CodePage pagina(sys::Settings::Text(QStringLiteral("Print/InvoiceFileCodePage"), QStringLiteral("CP1252")));
    // Opened ahead of the transaction, so a file that cannot be created stops the run before a
    // number is drawn.
    Arquivo arquivo(CaminhoArquivo(), pagina);
    U_Layouts::EmTransacao([&] {
        const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
        // A null setting counts as numbering; only an explicit 0 leaves each invoice its own
        // NOTA_SAIDA.
        const bool numera = controla.IsNull() || controla.AsFloat() != 0;
        Numeracao numeracao;
        std::vector<Impressa> impressas;
        db::Query cabecalho(Data_Base());
        cabecalho.SQL().Assign(Cabecalho());
        cabecalho.Open();
        for (cabecalho.First(); !cabecalho.Eof(); cabecalho.Next()) {
            const double sequencial = cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            const double numero =
                numera ? numeracao.Proxima(cabecalho.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), sequencial)
                       : cabecalho.FieldByName(QStringLiteral("Nota_Saida")).AsFloat();
            // This Nota lives for one statement, while the query still stands on the row it refers
            // to.
            Nota(arquivo, cabecalho, numero).Imprime();
            impressas.push_back({sequencial, numero});
        }
        cabecalho.Close();
        // An exception from closing or handing over leaves the block here, before a mark is
        // written.
        print::HandOverRaw(arquivo.Fecha());
        for (const Impressa& nota : impressas) Marca(nota, numera);
        // Comes last, once the numbers given have been written to their invoices.
        numeracao.GravaUltimas();
    });
}

}  // namespace U_Impressao_Nota_Avulsa_Pintarel
