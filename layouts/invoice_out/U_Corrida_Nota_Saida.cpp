#include "U_Corrida_Nota_Saida.h"

#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Corrida_Nota_Saida {

using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;

namespace {

void Aviso(const QString& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
    SilentAbort();
}

// The port of the invoice's billing type; the invoice's document is not open yet
// when there is none.
void DefinePorta(Nota& nota) {
    const int tipo = TipoFaturamento(nota.Campo(QStringLiteral("especie")).AsString(),
                                     nota.Campo(QStringLiteral("categoria_pedido_nota")).AsString());
    db::Query porta(Data_Base());
    porta.SQL().Add(QStringLiteral(" SELECT %1 porta_impressora FROM TARVO_VEN.TIPO_FATURAMENTO ").arg(nota.Tag()));
    porta.SQL().Add(QStringLiteral("  WHERE id_tipo_faturamento = :tipo_faturamento "));
    Define(porta, "tipo_faturamento", double(tipo));
    porta.Open();
    if (porta.IsEmpty()) Aviso(kSemPorta);
    nota.rd.PortaComunicacao = porta.FieldByName(QStringLiteral("porta_impressora")).AsString();
}

// The number the invoice prints: its own, or (numbering layouts) the next of the
// number table when the user gave no first number, else the screen's as it
// stands. A numbering layout reads the invoice's state again under the number
// table's lock: one that another workstation printed meanwhile prints the number
// it was given and is not marked again. False when the invoice is not to be marked.
bool Numera(Nota& nota, const Layout& layout) {
    hostabi::TF_Nota_Faturada& tela = nota.tela;
    if (!layout.numera) {
        tela.NumeroAtual = nota.Campo(QStringLiteral("nota_saida")).AsFloat();
        return true;
    }
    U_Numeracao::TravaSequencia({});
    const U_Numeracao::Gravado gravado =
        U_Impressao_Nota_Saida::NotaGravada(nota.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    if (gravado.impresso) {
        tela.NumeroAtual = gravado.numero;
        return false;
    }
    if (tela.NumeroInformado == 0)
        tela.NumeroAtual = U_Impressao_Nota_Saida::ProximaNota(nota.Campo(QStringLiteral("codigo_empresa")).AsFloat(), {});
    return true;
}

// A numbering layout's mark stores a number it drew itself, so it goes through the
// duplicate-number check; a layout that prints the invoice's own number has
// nothing to draw twice.
void Marca(Nota& nota, const Layout& layout) {
    const std::function<void()> marca = [&] { layout.marca ? layout.marca(nota) : MarcaComSerie(nota); };
    if (!layout.numera) return marca();
    hostabi::TF_Nota_Faturada& tela = nota.tela;
    U_Impressao_Nota_Saida::MarcaSemDuplicar(nota.Campo(QStringLiteral("codigo_empresa")).AsFloat(), tela.NumeroAtual,
                                             nota.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat(), marca);
    if (tela.NumeroInformado > 0) tela.NumeroAtual += 1;
}

// One invoice. Its document is opened by a component of this step, so that an
// invoice that fails leaves no document open behind it: the next invoice or run
// finds the printer free. A numbering layout draws, composes and marks it in one
// transaction under the number table's lock. A completed invoice is closed on the
// screen's component, which prints it or previews it.
void ImprimeNota(hostabi::TF_Nota_Faturada& tela, const Layout& layout) {
    Nota nota(tela, tela.RDprint(), layout.programa);
    if (layout.portaPorFaturamento) DefinePorta(nota);
    print::TextPrinter abertura;
    abertura.OnError = nota.rd.OnError;
    abertura.Abrir();
    if (layout.dialogoConfiguracao && !nota.rd.Setup()) SilentAbort();
    const auto passo = [&] {
        const bool marca = Numera(nota, layout);
        layout.compoe(nota);
        if (marca) Marca(nota, layout);
    };
    if (layout.numera) U_Impressao_Nota_Saida::EmTransacao(passo);
    else passo();
    nota.notas.Next();
    nota.rd.Fechar();
}

void Pagina(print::TextPrinter& rd, const U_Impressao_Nota_Saida::Pagina& pagina) {
    rd.TamanhoQteLinhas = pagina.linhas;
    rd.TamanhoQteColunas = pagina.colunas;
    rd.TamanhoQteLPP = pagina.lpp;
    rd.FonteTamanhoPadrao = pagina.fonte;
    rd.UsaGerenciadorImpr = pagina.spooler;
}

}  // namespace

Nota::Nota(hostabi::TF_Nota_Faturada& tela_, print::TextPrinter& rd_, const QString& programa_)
    : tela(tela_), notas(tela_.Q_Imprime_Nota()), rd(rd_), programa(programa_) {}

db::Value Nota::Campo(const QString& campo) const { return notas.FieldByName(campo).Value(); }

QString Nota::Tag() const { return QStringLiteral("/*%1*/").arg(programa); }

int TipoFaturamento(const QString& especie, const QString& categoria) {
    if (especie == u"NS" && categoria == u"99") return 4;
    if (especie == u"NA" && categoria == u"150") return 5;
    return 3;
}

void MarcaComSerie(Nota& nota) {
    const double empresa = nota.Campo(QStringLiteral("codigo_empresa")).AsFloat();
    const db::Value serie = U_Impressao_Nota_Saida::SerieDaEmpresa(nota.programa, empresa).serie;
    if (serie.IsNull()) Aviso(kSemSerie + QString::number(empresa, 'g', 15) + u'.');
    U_Impressao_Nota_Saida::MarcaComSerie(nota.programa, serie.AsString(),
                                          nota.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat(),
                                          nota.Campo(QStringLiteral("sequencial_pedido")).AsFloat());
}

void Executa(hostabi::TF_Nota_Faturada& tela, const Layout& layout) {
    Pagina(tela.RDprint(), layout.pagina);
    U_Impressao_Nota_Saida::RestringeNotas(tela, tela.BaseNotaFiscal);
    while (!tela.Q_Imprime_Nota().Eof()) ImprimeNota(tela, layout);
    tela.Q_Imprime_Nota().Close();
}

}  // namespace U_Corrida_Nota_Saida
