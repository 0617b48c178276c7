/*
 * Prints one certificate by supplying the hooks of a shared page run. Imprime sets up the page,
 * uses the product check to choose one of the member's two frames and runs a Corrida that lives
 * for that call alone. Inicio fixes the party names and the emission date, the row hooks stamp
 * batches and print, and ImprimeRodape collects footer values under "@" names and places them
 * through a position table. The Rodape functions build such tables, so a name changed in one place
 * must change in the other.
 */
#include "U_CertificadoPaginaCheia.h"

#include <QHash>
#include <array>

#include "U_CertificadoBanco.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "U_CorridaPaginaCheia.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoPaginaCheia {

namespace {

using namespace U_CertificadoConvencoes;
using U_CorridaPaginaCheia::Apara;
using U_CorridaPaginaCheia::kMaximoReservadas;

// The state of one call.
class Corrida : public U_CorridaPaginaCheia::Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Membro& membro, const Quadro& quadro)
        : U_CorridaPaginaCheia::Corrida(tela.RDprint1(), tela.Q_Relatorio(), quadro.primeiraLinha, quadro.linhasItens,
                                        membro.larguraObservacao),
          tela_(tela), membro_(membro), quadro_(quadro) {}

private:
    QString Campo(const char* nome) const { return relatorio.FieldByName(QString::fromLatin1(nome)).AsString(); }
    double Numero(const char* nome) const { return relatorio.FieldByName(QString::fromLatin1(nome)).AsFloat(); }

    // A guide stamps here and AntesDaLinha skips it, so a run stamps by one of the two paths and
    // not by both.
    void Inicio() override {
        if (membro_.guia) Carimba();
        consignatario_ = DigitadoAparado(tela_.edit_consignatario(), Campo("CONSIGNATARIO"));
        embarcador_ = DigitadoAparado(tela_.edit_embarcador(), Campo("EMBARCADOR"));
        // Runs after the typed shipper is taken, so the company's fixed text wins over it. The
        // loop does not stop at a match: with two entries for one company the later one holds.
        for (const auto& [empresa, embarcador] : quadro_.embarcadoresFixos)
            if (Numero("CODIGO_EMPRESA") == empresa) embarcador_ = embarcador;
        // Only a null pointer lets the typed or stored sender through; an empty string counts as
        // fixed and gives a blank sender.
        if (membro_.remetenteFixo) remetente_ = QString::fromUtf8(membro_.remetenteFixo);
        else remetente_ = DigitadoAparado(tela_.edit_remetente(), Campo("REMETENTE"));
        if (membro_.emissaoHoje) emissao_ = DataEmissaoOuHoje(tela_);
        else if (tela_.edit_data_emissao() > 0) emissao_ = db::Value::DaysToDateTime(tela_.edit_data_emissao());
        else emissao_ = relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    }

    // Cut to what the reserved lines can ever hold.
    QString Observacao() override {
        const QString memo = membro_.memoSemAparar ? tela_.Memo1().Text() : Apara(tela_.Memo1().Text());
        const QString texto = Apara(memo + u' ' + Campo("OBSERVACAO_CERTIFICADO"));
        // With eight slices of 90 characters at most 720 remain, counted after Apara has run on
        // the joined text.
        return texto.left(qsizetype(kMaximoReservadas) * membro_.larguraObservacao);
    }

    // Takes order and product from the row Q_Relatorio stands on, so it has to run before the
    // cursor moves on.
    void Carimba() {
        U_CertificadoBanco::CarimbaLotesItem(tela_, Numero("SEQUENCIAL_PEDIDO"), Numero("SEQUENCIAL_PRODUTO"),
                                             QString::fromLatin1(membro_.programa), membro_.programaNoUpdate);
    }
    void AntesDaLinha() override {
        if (!membro_.guia) Carimba();
    }
    void ImprimeItem(int linha) override { U_CertificadoConvencoes::ImprimeItem(rd, linha, quadro_.colunas, relatorio, 10, pagina); }
    void DepoisDaLinha() override { U_CertificadoInspecao::ComparaConsignatarioDestino(tela_); }
    QString TrocaQuebraLinha(const QString& fatia) override { return U_CertificadoInspecao::TrocaQuebraLinha(tela_, fatia); }
    int ColunaObservacao() const override { return quadro_.colunaObservacao; }

    // The first source that applies wins: the typed origin when CheckBox2 is ticked, even if
    // empty, then the row's establishment, then a SIF number. Spaces alone do not count as a typed
    // SIF, yet a typed one prints untrimmed: "123" gives "SIF - 123".
    QString Origem() const {
        if (tela_.CheckBox2()) return tela_.edtEstabelecimentoOrigem();
        const QString estabelecimento = Campo("ESTABELECIMENTO_ORIGEM");
        if (!estabelecimento.isEmpty()) return estabelecimento;
        const bool digitado = !membro_.origemSemSifDigitado && !tela_.EdtSIF().trimmed().isEmpty();
        const QString sif = digitado ? tela_.EdtSIF() : Campo("SIF");
        return QStringLiteral("SIF - ") + sif;
    }

    // Under DadosCertificadoNasQuebras a page break asks the parameter, while the last footer
    // returns emissao_ at once. So with a parameter other than 1, the pages of one certificate can
    // carry different dates.
    QDateTime DataDoRodape(U_CorridaPaginaCheia::Fim fim) const {
        using enum U_CertificadoPaginaCheia::DataRodape;
        const bool peloParametro =
            quadro_.data == DadosCertificado || (quadro_.data == DadosCertificadoNasQuebras && fim != U_CorridaPaginaCheia::Fim::Final);
        if (!peloParametro) return emissao_;
        const db::Field& dados = tela_.Q_Verifica_Imprime_Dados().FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"));
        return dados.AsInteger() == 1 ? emissao_ : Hoje();
    }

    // A null special table falls back to the common one, which must therefore be set in every
    // frame.
    const U_Posicoes::Tabela& TabelaRodape(U_CorridaPaginaCheia::Fim fim) const {
        if (fim == U_CorridaPaginaCheia::Fim::QuebraItens && quadro_.rodapeQuebraItens) return *quadro_.rodapeQuebraItens;
        if (fim == U_CorridaPaginaCheia::Fim::Final && quadro_.rodapeFinal) return *quadro_.rodapeFinal;
        return *quadro_.rodape;
    }

    // The typed text under its own name, the other under "_OUTRO"; both under the plain one.
    static void Partes(QHash<QString, db::Value>& v, const QString& nome, const QString& digitado, const QString& tipo) {
        // digitado only picks the second key; the text stored under both is tipo. An empty typed
        // destination fills "@DESTINO" and "@DESTINO_OUTRO" and leaves "@DESTINO_DIGITADO" out, so
        // only one of the two table entries at that place has a value.
        v[nome] = tipo;
        v[nome + (digitado.isEmpty() ? QStringLiteral("_OUTRO") : QStringLiteral("_DIGITADO"))] = tipo;
    }

    // Reads the row Q_Relatorio stands on: at a break of the item loop the next
    // to print, else the last.
    void ImprimeRodape(U_CorridaPaginaCheia::Fim fim) override {
        QHash<QString, db::Value> v;
        v[QStringLiteral("@NOTAS")] = Digitado(tela_.edit_notas(), Campo("NOTAS"));
        v[QStringLiteral("@SERIE")] = tela_.edSerie();
        v[QStringLiteral("@PESO")] = Peso(pagina.peso);
        v[QStringLiteral("@QUANTIDADE")] = Quantidade(pagina.quantidade, 10);
        // Only the exact text "0" drops the entry; "0,0" or an empty field still sets it.
        if (tela_.edGrau1() != u"0") v[QStringLiteral("@GRAUS")] = tela_.edGrau1() + u' ' + tela_.edGrau2();
        v[QStringLiteral("@PONTO_EMBARQUE")] = Transferencia(tela_, tela_.edtPontoEmbarque(), Campo("PONTO_EMBARQUE"));
        v[QStringLiteral("@REMETENTE")] = Transferencia(tela_, tela_.edtRemetente(), remetente_);
        v[QStringLiteral("@MARCA")] = Transferencia(tela_, tela_.edtMarca(), Campo("MARCA"));
        Partes(v, QStringLiteral("@CONSIGNATARIO"), tela_.edit_consignatario(),
               TipoDiversos(tela_, tela_.edit_consignatario(), consignatario_));
        v[QStringLiteral("@ORIGEM")] = Origem();
        v[QStringLiteral("@EMBARCADOR")] = Transferencia(tela_, tela_.edtEmbarcador(), embarcador_);
        v[QStringLiteral("@VEICULO")] = QStringLiteral("ROD: ") + Campo(membro_.campoVeiculo);
        Partes(v, QStringLiteral("@DESTINO"), tela_.edit_destino(), TipoDiversos(tela_, tela_.edit_destino(), Campo("DESTINO")));
        const QString hora = HoraLacre(tela_);
        v[QStringLiteral("@HORA_LACRE")] = hora.isEmpty() ? QString::fromLatin1(membro_.horaZero) : hora;
        v[QStringLiteral("@NUMERO_LACRE")] = Campo("NUMERO_LACRE");
        v[QStringLiteral("@VIAS")] = tela_.edVias();
        v[QStringLiteral("@CIDADE")] =
            Rotinas::PreencheEsquerda(tela_.Q_Empresa().FieldByName(QStringLiteral("CIDADE")).AsString(), 30);
        // Taken once, so day, month and year come from the same moment even if midnight passes
        // while the footer is built.
        const QDateTime data = DataDoRodape(fim);
        v[QStringLiteral("@DIA")] = Dia(data);
        v[QStringLiteral("@MES")] = Mes(data);
        v[QStringLiteral("@ANO")] = Ano(data, membro_.digitosAno);
        U_Posicoes::Imprime(rd, TabelaRodape(fim), {.valores = &v});
    }

    // References, not copies: the screen, the member and the chosen frame must outlive the run, as
    // they do for the temporary Corrida in Imprime.
    hostabi::TF_CertificadoInspecao& tela_;
    const Membro& membro_;
    const Quadro& quadro_;
    QString consignatario_, embarcador_, remetente_;
    QDateTime emissao_;
};

}  // namespace

// The index in posicoes decides the field. Consignee and destination give two entries each, so
// twenty positions become a table of 22.
U_Posicoes::Tabela Rodape(const int (&posicoes)[20][2], int corteConsignatario) {
    constexpr int F = print::Fonte::Comp17;
    // Slots 8 and 12 stay blank because the loop expands them itself; moving a name here means
    // moving its position in every caller's array.
    static const char* const kCampos[20] = {
        "@NOTAS",  "@SERIE",   "@PESO",       "@QUANTIDADE", "@GRAUS",        "@PONTO_EMBARQUE", "@REMETENTE",
        "@MARCA",  "",         "@ORIGEM",     "@EMBARCADOR", "@VEICULO",      "",                "@HORA_LACRE",
        "@NUMERO_LACRE", "@VIAS", "@CIDADE",  "@DIA",        "@MES",          "@ANO",
    };
    U_Posicoes::Tabela tabela;
    for (int i = 0; i < 20; ++i) {
        const int linha = posicoes[i][0], coluna = posicoes[i][1];
        if (i == 8 || i == 12) {
            const int corte = i == 8 ? corteConsignatario : 0;
            for (const char* campo : i == 8 ? std::array{"@CONSIGNATARIO_DIGITADO", "@CONSIGNATARIO_OUTRO"}
                                            : std::array{"@DESTINO_DIGITADO", "@DESTINO_OUTRO"})
                tabela.push_back({.campo = campo, .linha = linha, .coluna = coluna, .corte = corte, .fonte = F});
        } else if (i == 15) {
            tabela.push_back({.campo = kCampos[i], .linha = linha, .coluna = coluna, .mascara = "00", .fonte = F,
                              .quando = U_Posicoes::Quando::Positivo});
        } else {
            tabela.push_back({.campo = kCampos[i], .linha = linha, .coluna = coluna, .fonte = F});
        }
    }
    return tabela;
}

// Item 15, the copies, finds 6 in kLinhaDoItem and so lands on linhas[6], the seventh footer line.
// This form passes no cut, so the consignee's entries get a corte of 0.
U_Posicoes::Tabela Rodape(const int (&linhas)[8], const int (&colunas)[20]) {
    // The footer line of each of the twenty items.
    static constexpr int kLinhaDoItem[20] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 7, 7};
    int posicoes[20][2];
    for (int i = 0; i < 20; ++i) {
        posicoes[i][0] = linhas[kLinhaDoItem[i]];
        posicoes[i][1] = colunas[i];
    }
    return Rodape(posicoes);
}

namespace {

void AjustaPagina(hostabi::TF_CertificadoInspecao& tela, const Membro& membro) {
    const Impressora* impressora = membro.impressora;
    if (!impressora) return;
    print::TextPrinter& rd = tela.RDprint1();
    rd.TamanhoQteLinhas = impressora->linhas;
    rd.TamanhoQteColunas = impressora->colunas;
    rd.TamanhoQteLPP = impressora->linhasPorPolegada;
    rd.FonteTamanhoPadrao = impressora->passo;
}

}  // namespace

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro) {
    if (membro.guia) AjustaPagina(tela, membro);
    const double pedido = tela.Q_Relatorio().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    // Any result but 1 selects the naoComestivel frame. A member that is not a guide passes an
    // empty program tag to the check.
    const int comestivel =
        U_CertificadoBanco::VerificaProdutosPedido(pedido, membro.guia ? QString::fromLatin1(membro.programa) : QString());
    if (!membro.guia) AjustaPagina(tela, membro);
    Corrida(tela, membro, comestivel == 1 ? membro.comestivel : membro.naoComestivel).Executa();
}

}  // namespace U_CertificadoPaginaCheia
