/*
 * Prints a certificate by filling in the hooks of the shared full-page run. Imprime sets the page
 * length, runs the products check, and lets its result choose which of the member's two frames is
 * used. The local Corrida then supplies the observation text, the item line, the columns and the
 * footer, while the inherited Executa drives the run. Footer values come from the report row, the
 * screen's entries and the page totals held by the base class.
 */
#include "U_CertificadoAvulsoPaginaCheia.h"

#include <QHash>

#include "U_VerificaProdutosAvulsa.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"

namespace U_CertificadoAvulsoPaginaCheia {

namespace {

namespace C = U_CertificadoConvencoes;
using Tela = U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela;

// The base class decides when each hook runs; the overrides only answer with this screen's data
// and must keep to the line they are given.
class Corrida : public U_CorridaPaginaCheia::Corrida {
public:
    Corrida(Tela& tela, const Membro& membro, const Quadro& quadro)
        : U_CorridaPaginaCheia::Corrida(tela->RDprint1(), tela->Q_Relatorio(), quadro.primeiraLinha, quadro.linhasItens,
                                        membro.largura),
          tela_(tela), membro_(membro), quadro_(quadro) {}

private:
    QString Campo(const char* nome) const { return relatorio.FieldByName(QString::fromLatin1(nome)).AsString(); }

    void Inicio() override {
        // Kept aside so that later footers repeat the same consignee and shipper whichever row is
        // then current.
        consignatario_ = Campo("CONSIGNATARIO");
        embarcador_ = Campo("EMBARCADOR");
    }
    QString Observacao() override { return U_CorridaPaginaCheia::Apara(tela_->Memo1().Text()); }

    void ImprimeItem(int linha) override {
        // A code column of 0 means that the form has no place for the product code.
        if (membro_.colunaCodigo > 0)
            rd.ImpF(linha, membro_.colunaCodigo, Campo("CODIGO_PRODUTO_SIF"), print::Fonte::Comp17);
        C::ImprimeItem(rd, linha, quadro_.posicoes->colunas, relatorio, 10, pagina);
    }
    void DepoisDaLinha() override { U_Rel_Nota_Avulsa_Certificado_Inspecao::ComparaConsignatarioDestinoAvulsa(tela_); }
    QString TrocaQuebraLinha(const QString& fatia) override {
        return U_Rel_Nota_Avulsa_Certificado_Inspecao::TrocaQuebraLinhaAvulsa(tela_, fatia);
    }
    int ColunaObservacao() const override { return quadro_.posicoes->colunas[0]; }
    int ColunaEnchimento() const override {
        // A frame without a padding column of its own pads at the observation's column, which is
        // the first item column.
        return quadro_.colunaEnchimento > 0 ? quadro_.colunaEnchimento : ColunaObservacao();
    }

    QString HoraLacre() const {
        const double hora = tela_->AdrockDateTimeEdit3();
        // A zero time stands for none entered, so the member's own text is printed in place of
        // midnight.
        if (hora == 0) return QString::fromLatin1(membro_.horaZero);
        return text::FormatDateTime(text::FormatSettings::Current().LongTimeFormat, db::Value::DaysToDateTime(hora));
    }

    // The report values by field name; the run's own as "@" values. The series
    // also under the name of the rule that produced it, for the forms that place
    // a replaced series elsewhere.
    void ImprimeRodape(Fim fim) override {
        const QString serie = tela_->edSerie();
        // With the rule on, a typed "1" becomes "3" and is stored as @SERIE and @SERIE_TROCADA; a
        // typed "2" stays "2" and is stored as @SERIE and @SERIE_DIGITADA. Just one of the last
        // two names exists in a given footer.
        const bool trocada = membro_.serieUmComoTres && serie == u"1";
        // An inspection number typed on the screen wins over the row's; one made only of spaces
        // counts as not typed.
        const QString sif = tela_->EdtSif().trimmed().isEmpty() ? Campo("SIF") : tela_->EdtSif();
        const QDateTime hoje = C::Hoje();
        QHash<QString, db::Value> v{
            {QStringLiteral("@SERIE"), trocada ? QStringLiteral("3") : serie},
            {trocada ? QStringLiteral("@SERIE_TROCADA") : QStringLiteral("@SERIE_DIGITADA"), trocada ? QStringLiteral("3") : serie},
            {QStringLiteral("@PESO"), C::Peso(pagina.peso)},
            {QStringLiteral("@QUANTIDADE"), C::Quantidade(pagina.quantidade, 10)},
            {QStringLiteral("@MARCA"), QString::fromLatin1(membro_.marca)},
            {QStringLiteral("@CONSIGNATARIO"), consignatario_},
            {QStringLiteral("@SIF"), QStringLiteral("SIF - ") + sif},
            {QStringLiteral("@EMBARCADOR"), embarcador_},
            {QStringLiteral("@TRANSPORTE"), tela_->edMeioTransporte().isEmpty()
                                                ? QStringLiteral("ROD: ") + tela_->edPlaca()
                                                : tela_->edMeioTransporte()},
            {QStringLiteral("@HORA"), HoraLacre()},
            {QStringLiteral("@LACRE"), tela_->edNumeroLacre()},
            {QStringLiteral("@VIAS"), C::Vias(tela_->edVias())},
            {QStringLiteral("@LOCAL"), Rotinas::PreencheEsquerda(Campo("PONTO_EMBARQUE"), 30)},
            {QStringLiteral("@DIA"), C::Dia(hoje)},
            {QStringLiteral("@MES"), C::Mes(hoje)},
            {QStringLiteral("@ANO"), C::Ano(hoje, membro_.digitosAno)},
        };
        // The degrees are added only when the first one is not "0". The test is on the text, so an
        // empty entry still adds the value.
        if (tela_->edGrau1() != u"0") v[QStringLiteral("@GRAUS")] = tela_->edGrau1() + u' ' + tela_->edGrau2();
        // The kind of footer is used directly as an index, so the order of the three tables must
        // follow the values of Fim.
        U_Posicoes::Imprime(rd, quadro_.posicoes->rodape[int(fim)], {.linha = &relatorio, .valores = &v});
    }

    Tela& tela_;
    // The member and its frame are held by reference, so both must outlive the run.
    const Membro& membro_;
    const Quadro& quadro_;
    QString consignatario_, embarcador_;
};

}  // namespace

// Each pair is a line and a column, matched by index with kCampos: the pair at index 2 places
// @PESO. All twenty are added, with no value that leaves a field out, and all use the same font.
U_Posicoes::Tabela Rodape(const int (&posicoes)[20][2]) {
    static const char* const kCampos[20] = {
        "NOTAS",      "@SERIE",      "@PESO",       "@QUANTIDADE", "@GRAUS", "PONTO_EMBARQUE", "REMETENTE",
        "@MARCA",     "@CONSIGNATARIO", "@SIF",     "@EMBARCADOR", "@TRANSPORTE", "DESTINO", "@HORA",
        "@LACRE",     "@VIAS",       "@LOCAL",      "@DIA",        "@MES",   "@ANO",
    };
    U_Posicoes::Tabela tabela;
    for (int i = 0; i < 20; ++i)
        tabela.push_back({.campo = kCampos[i], .linha = posicoes[i][0], .coluna = posicoes[i][1], .fonte = print::Fonte::Comp17});
    return tabela;
}

// For forms whose footer does not vary: the one table is copied into all three slots, so any kind
// of footer finds it.
Posicoes Formulario(const int (&colunas)[4], const U_Posicoes::Tabela& rodape) {
    return {{colunas[0], colunas[1], colunas[2], colunas[3]}, {rodape, rodape, rodape}};
}

void Imprime(Tela& tela, const Membro& membro) {
    // A page length of 0 leaves the printer's line count and spacing as they were. Both are set
    // before the run prints anything.
    if (membro.linhasPagina > 0) {
        tela->RDprint1().TamanhoQteLinhas = membro.linhasPagina;
        tela->RDprint1().TamanhoQteLPP = print::TamanhoLPP::Oito;
    }
    // The invoice number for the check comes from the screen or from the report's current row, so
    // in the second case the report must already be open.
    const double nota = membro.notaDaTela ? tela->NotaSaida()
                                          : tela->Q_Relatorio().FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat();
    const int comestivel = U_VerificaProdutosAvulsa::Comestivel(tela, QString::fromLatin1(membro.programa), nota);
    // Only a result of exactly 1 selects the edible frame; any other result takes the other one.
    Corrida(tela, membro, comestivel == 1 ? membro.comestivel : membro.naoComestivel).Executa();
}

}  // namespace U_CertificadoAvulsoPaginaCheia
