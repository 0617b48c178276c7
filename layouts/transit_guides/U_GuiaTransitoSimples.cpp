/*
 * Prints a transit guide whose layout and variations come from a Modelo: Executa sets up the
 * printer, goes to the first row, fixes the start values in Inicia and lets Corre print the rows,
 * the observation and the last footer. Quebra closes a full page with Rodape and starts the next,
 * while linha_ and totais_ carry the page's state between these methods. Rodape asks the model for
 * a table by Motivo and fills the values that table names. The run may change the screen's memo,
 * and modelo_.memo decides whether and how it is put back.
 */
#include "U_GuiaTransitoSimples.h"

#include <functional>

#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/certificates/U_CertificadoDataFaturamento.h"
#include "layouts/certificates/U_CertificadoInspecao.h"
#include "layouts/certificates/U_CertificadoLorvento.h"
#include "layouts/certificates/U_CertificadoQuadroItens.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_GuiaTransitoSimples {

namespace {

namespace C = U_CertificadoConvencoes;

QString Campo(const db::DataSet& dados, const char* nome) { return dados.FieldByName(QString::fromLatin1(nome)).AsString(); }

class Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo)
        : tela_(tela), modelo_(modelo), rd_(tela.RDprint2()), linha_(modelo.primeira) {}

    void Executa() {
        if (modelo_.fonte17) rd_.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
        if (modelo_.oitoLinhas) {
            rd_.TamanhoQteLPP = print::TamanhoLPP::Oito;
            rd_.TamanhoQteLinhas = 68;
        }
        db::Query& r = tela_.Q_Relatorio();
        // Built before Inicia, so the block holds the memo as the screen has it, without the
        // report's OBSERVACAO_CERTIFICADO. An empty memo sets linhasBloco_ to 0, which switches
        // off the block at the page's end.
        if (modelo_.observacaoEmBloco) {
            const QString memo = tela_.Memo1().Text().trimmed();
            bloco_ = U_CertificadoQuadroItens::TextoEmLinhas(U_CertificadoQuadroItens::BlocoObservacao(memo));
            linhasBloco_ = memo.isEmpty() ? 0 : bloco_.Linhas();
        }
        // The hook must come before First, because Inicia takes its values from the row that First
        // selects.
        if (modelo_.reabreRelatorio) modelo_.reabreRelatorio(r);
        r.First();
        Inicia();
        // In these two modes Inicia leaves guardado_ empty, so putting it back here would wipe the
        // memo.
        if (modelo_.memo == Memo::Intocado || modelo_.memo == Memo::Preenchido) {
            Corre();
            return;
        }
        if (modelo_.memo != Memo::AparadoNaVolta) {
            Corre();
            tela_.Memo1().SetText(guardado_);
            return;
        }
        try {
            Corre();
        } catch (...) {
            // Put back before the error travels on, so the caller finds the memo without the added
            // observation on this path too.
            tela_.Memo1().SetText(guardado_.trimmed());
            throw;
        }
        tela_.Memo1().SetText(guardado_.trimmed());
    }

private:
    bool Cheia() const { return linha_ - modelo_.primeira == modelo_.linhas; }

    // The start values, the date, the memo extended with the order's observation.
    void Inicia() {
        const db::Query& r = tela_.Q_Relatorio();
        const QString consignatario = Campo(r, "CONSIGNATARIO");
        consignatario_ = modelo_.digitados ? C::DigitadoAparado(tela_.edit_consignatario(), consignatario) : consignatario;
        remetente_ = C::DigitadoAparado(tela_.edit_remetente(), Campo(r, "REMETENTE"));
        embarcador_ = C::DigitadoAparado(tela_.edit_embarcador(), Campo(r, "EMBARCADOR"));
        // Comes after the typed edits and overrides them: when the first row's REMETENTE equals
        // kBelmarco, sender and shipper are both replaced by the parts made from that row.
        if (modelo_.belmarco && Campo(r, "REMETENTE") == U_CertificadoLorvento::kBelmarco) {
            const auto partes = U_CertificadoLorvento::RemetenteEmbarcador(Campo(r, "REMETENTE"), Campo(r, "EMBARCADOR"));
            remetente_ = partes.remetente;
            embarcador_ = partes.embarcador;
        }

        // A count of days; in the two cases below that test it, 0 or less counts as no date and
        // the second source is used.
        const double emissao = tela_.edit_data_emissao();
        // A lambda, so that CODIGO_EMPRESA is read only in the cases that need the billing date.
        const auto empresa = [&r] { return r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(); };
        switch (modelo_.data) {
        case Data::Faturamento: data_ = U_CertificadoDataFaturamento::DataFaturamento(empresa()); break;
        case Data::EmissaoOuRelatorio:
            data_ = emissao > 0 ? db::Value::DaysToDateTime(emissao) : r.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
            break;
        case Data::EmissaoOuFaturamento:
            data_ = emissao > 0 ? db::Value::DaysToDateTime(emissao) : U_CertificadoDataFaturamento::DataFaturamento(empresa());
            break;
        case Data::EmissaoOuHoje: data_ = C::DataEmissaoOuHoje(tela_); break;
        case Data::Hoje: data_ = C::Hoje(); break;
        }
        if (modelo_.memo == Memo::Intocado || modelo_.memo == Memo::Preenchido) return;

        // Last, so that nothing read above can fail with the memo changed.
        const QString memo = tela_.Memo1().Text();
        // Aparado saves the trimmed memo, so that is what returns to the screen; the other modes
        // that get here save it as it stands.
        guardado_ = modelo_.memo == Memo::Aparado ? memo.trimmed() : memo;
        const QString observacao = Campo(r, "OBSERVACAO_CERTIFICADO").trimmed();
        if (!observacao.isEmpty()) {
            // The base decides the blanks between the two texts. For the memo "  A " and the
            // observation "B", AparadoNaVolta gives "A  B" with two blanks, the other modes "A B".
            // An empty memo leaves just the observation, thanks to the outer trim.
            const QString base = modelo_.memo == Memo::AparadoNaVolta ? memo : memo.trimmed();
            tela_.Memo1().SetText((base + u' ' + observacao).trimmed());
        }
    }

    void Corre() {
        db::Query& r = tela_.Q_Relatorio();
        constexpr int F = print::Fonte::Comp17;
        while (!r.Eof()) {
            // Breaking before the row, not after the last one of a page, avoids an empty page
            // behind an exactly full one. The query already stands on the next page's first row,
            // and the footer reads that row.
            if (Cheia()) Quebra(Motivo::Item);
            const double peso = r.FieldByName(QStringLiteral("PESO")).AsFloat();
            const double quantidade = r.FieldByName(QString::fromLatin1(modelo_.quantidade)).AsFloat();
            rd_.ImpF(linha_, modelo_.colunas[0], Campo(r, "DESCRICAO"), F);
            rd_.ImpF(linha_, modelo_.colunas[1], C::Peso(peso), F);
            rd_.ImpF(linha_, modelo_.colunas[2], C::Quantidade(quantidade, 9), F);
            rd_.ImpF(linha_, modelo_.colunas[3], Campo(r, modelo_.embalagem), F);
            totais_.peso += peso;
            totais_.quantidade += quantidade;
            ++linha_;
            // Must follow ++linha_, since it counts the lines used so far including this row.
            if (modelo_.observacaoEmBloco) BlocoAoFimDaPagina();
            r.Next();
            // Runs after Next, so it works with the row just reached, and before the next turn's
            // Quebra prints a footer.
            U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
        }
        if (modelo_.observacaoEmBloco) BlocoAposOsItens();
        else ObservacaoPorLinha();
        Rodape(Motivo::Fim);
        // Cleared after the last footer, because @CONSIGNATARIO, @DESTINO and its variants still
        // read Diversos there.
        if (modelo_.limpaDiversos) tela_.Diversos = tela_.DiversosDefinido = false;
    }

    // The block fills the page's last lines once the rows reach them, and is
    // ready to print again.
    void BlocoAoFimDaPagina() {
        // With 15 lines a page and a block of 4, the condition holds after row 11: the block takes
        // the last 4 lines, the page is full and a twelfth row starts a new one.
        if (linhasBloco_ == 0 || linha_ - modelo_.primeira != modelo_.linhas - linhasBloco_) return;
        while (bloco_.Resto() > 0) ImprimeLinhaDoBloco();
        // Without this the block would stay at its end and have nothing left for the next page.
        bloco_.Reinicia();
    }

    // After the last row: the line of "*" only without a memo, then the block
    // and lines of "X" down to the page's end.
    void BlocoAposOsItens() {
        // The memo is read again here only to choose what to print; the lines themselves come from
        // bloco_. The loop needs a memo of at least two characters, and it ends because each
        // printed line brings the page closer to full. If the block has already filled the page,
        // nothing is added.
        const QString memo = tela_.Memo1().Text().trimmed();
        if (memo.isEmpty() && !Cheia() && linha_ != modelo_.primeira)
            rd_.ImpF(linha_++, modelo_.colunaEstrelas, Rotinas::ReplicaCaractere(u'*', modelo_.estrelas), print::Fonte::Normal);
        while (memo.size() >= 2 && !Cheia()) ImprimeLinhaDoBloco();
    }

    void ImprimeLinhaDoBloco() { rd_.ImpF(linha_++, modelo_.colunas[0], bloco_.Proxima(), print::Fonte::Comp17); }

    // Eight lines: the memo's text and " X" pairs; what the memo shows past the
    // eighth line is deleted.
    void PreencheMemo() {
        hostabi::MemoTela& memo = tela_.Memo1();
        // The 584 pairs are 1168 characters, enough for eight lines of up to 146 characters each.
        memo.SetText(memo.Text().trimmed() + Rotinas::ReplicaTexto(QStringLiteral(" X"), 584));
        // Goes from the last line down, so that a deletion does not shift the lines still to be
        // deleted. The shortened memo stays on the screen, as Executa does not put it back in this
        // mode.
        for (qsizetype i = memo.Lines().size() - 1; i >= 8; --i) memo.DeleteLine(int(i));
    }

    void ObservacaoPorLinha() {
        // Without a memo a full page is left as it is, so no page is started just for the line of
        // "*".
        QStringList linhas = tela_.Memo1().Lines();
        // The line of "*" closes the items right below the last one; it never
        // stands alone at the head of a page.
        if (!linhas.isEmpty() || !Cheia()) {
            // This break asks for the footer of Motivo::Item, the one in the loop below for
            // Motivo::Observacao, so the model can close the two kinds of page with different
            // tables.
            if (Cheia()) Quebra(Motivo::Item);
            if (linha_ != modelo_.primeira)
                rd_.ImpF(linha_++, modelo_.colunaEstrelas, Rotinas::ReplicaCaractere(u'*', modelo_.estrelas),
                         print::Fonte::Normal);
        }
        // Filling comes after the line of "*" has been settled, so that decision rests on the memo
        // as it was. The lines are fetched again because the filled memo has other ones.
        if (modelo_.memo == Memo::Preenchido) {
            PreencheMemo();
            linhas = tela_.Memo1().Lines().mid(0, 8);
        }
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (Cheia()) Quebra(Motivo::Observacao);
            // The label has no line of its own: linha_ is not advanced, and the text goes on the
            // same line at colunaTexto.
            if (i == 0 || linha_ == modelo_.primeira)
                rd_.ImpF(linha_, modelo_.colunaRotulo, QStringLiteral("OBS:"), modelo_.fonteObservacao);
            // Without a justifying width the line is cut, not wrapped: one of 80 characters loses
            // its last 8.
            const QString texto = modelo_.justifica > 0 ? Rotinas::JustificaTexto(linhas[i], modelo_.justifica)
                                                        : linhas[i].left(72);
            rd_.ImpF(linha_++, modelo_.colunaTexto, QStringLiteral(" ") + texto, modelo_.fonteObservacao);
        }
    }

    // The order matters: the footer belongs to the page being closed and prints its totals, so it
    // comes before NovaPagina and before totais_ is cleared.
    void Quebra(Motivo motivo) {
        Rodape(motivo);
        linha_ = modelo_.primeira;
        rd_.NovaPagina();
        totais_ = {};
    }

    // The values every footer table may name; the footer reads the report's row
    // that is current when it prints.
    void Rodape(Motivo motivo) {
        const db::Query& r = tela_.Q_Relatorio();
        const bool marcado = tela_.CheckBox2();
        // The edit wins when CheckBox2 is set; with transferenciaPreenchida it must also hold
        // text, otherwise an empty edit prints as empty. Both arguments are evaluated before the
        // choice, so the report's column is read even when the edit wins.
        const auto transfere = [&](const QString& edit, const QString& outro) {
            return marcado && (!modelo_.transferenciaPreenchida || !edit.isEmpty()) ? edit : outro;
        };
        const auto sif = [&] { return Campo(r, "SIF_EMPRESA") + QStringLiteral(" - "); };
        // The values fixed by Inicia reach the footer only with digitados; otherwise sender and
        // shipper follow the current row and may change from page to page.
        const QString remetente = modelo_.digitados ? remetente_ : Campo(r, "REMETENTE");
        const QString embarcador = modelo_.digitados ? embarcador_ : Campo(r, "EMBARCADOR");
        const auto sifLacre = [&] { return Campo(r, "NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + Campo(r, "SIF"); };
        const auto origem = [&] { return Campo(r, "ESTABELECIMENTO_ORIGEM"); };
        // Each value is read only when the member's table names it: the report of
        // one member lacks columns of another's.
        using Fonte = std::function<db::Value()>;
        // The lambdas refer to locals of this method, so the map must not outlive the call.
        // @PONTO_EMBARQUE is cut to 21 characters, while @PONTO_EMBARQUE_T prints the same text
        // whole.
        const QHash<QString, Fonte> fontes{
            {QStringLiteral("@SERIE"), [&] { return tela_.edSerie(); }},
            {QStringLiteral("@PESO"), [&] { return C::Peso(totais_.peso); }},
            {QStringLiteral("@QUANTIDADE"), [&] { return C::Quantidade(totais_.quantidade, modelo_.larguraQuantidade); }},
            {QStringLiteral("@GRAUS"), [&] { return QStringLiteral("Temp.: ") + tela_.edGrau1() + u' ' + tela_.edGrau2(); }},
            {QStringLiteral("@GRAUS_TEXTO"), [&] { return tela_.edGrau1() + u' ' + tela_.edGrau2(); }},
            {QStringLiteral("@PONTO_EMBARQUE_T"), [&] { return transfere(tela_.edtPontoEmbarque(), Campo(r, "PONTO_EMBARQUE")); }},
            {QStringLiteral("@PONTO_EMBARQUE"),
             [&] { return transfere(tela_.edtPontoEmbarque(), Campo(r, "PONTO_EMBARQUE")).left(21); }},
            {QStringLiteral("@REMETENTE"), [&] { return remetente; }},
            {QStringLiteral("@REMETENTE_T"), [&] { return transfere(tela_.edtRemetente(), remetente); }},
            {QStringLiteral("@REMETENTE_SIF"), [&] { return transfere(tela_.edtRemetente(), sif() + remetente); }},
            {QStringLiteral("@MARCA_GELMONTE"),
             [&] { return transfere(tela_.edtMarca(), QStringLiteral("GELMONTE - S.I.F.: ") + SifGelmonte()); }},
            {QStringLiteral("@MARCA_ASTOMAR"),
             [&] {
                 return transfere(tela_.edtMarca(),
                                  Campo(r, "NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") + Campo(r, "SIF_EMPRESA"));
             }},
            {QStringLiteral("@CONSIGNATARIO"), [&] { return tela_.Diversos ? C::kDiversos : consignatario_; }},
            {QStringLiteral("@ORIGEM"), [&] { return transfere(tela_.edtEstabelecimentoOrigem(), origem()); }},
            {QStringLiteral("@ORIGEM_SIF"),
             [&] {
                 // A row without an origin falls back on its SIF: "123" gives "S.I.F 123".
                 const QString o = origem();
                 return transfere(tela_.edtEstabelecimentoOrigem(), o.isEmpty() ? QStringLiteral("S.I.F ") + Campo(r, "SIF") : o);
             }},
            {QStringLiteral("@EMBARCADOR"), [&] { return embarcador; }},
            {QStringLiteral("@EMBARCADOR_T"), [&] { return transfere(tela_.edtEmbarcador(), embarcador); }},
            {QStringLiteral("@EMBARCADOR_SIF"), [&] { return transfere(tela_.edtEmbarcador(), sif() + embarcador); }},
            {QStringLiteral("@DESTINO"), [&] { return tela_.Diversos ? C::kDiversos : Campo(r, "DESTINO"); }},
            {QStringLiteral("@DESTINO_DIVERSOS"), [&] { return tela_.Diversos ? C::kDiversos : QString(); }},
            {QStringLiteral("@DESTINO_RELATORIO"), [&] { return tela_.Diversos ? QString() : Campo(r, "DESTINO"); }},
            {QStringLiteral("@HORA"), [&] { return C::HoraLacre(tela_); }},
            {QStringLiteral("@HORA_SEMPRE"), [&] { return C::HoraLacreSempre(tela_); }},
            {QStringLiteral("@LACRE"), [&] { return sifLacre(); }},
            {QStringLiteral("@LACRE_PREENCHIDO"), [&] { return Campo(r, "NUMERO_LACRE").isEmpty() ? QString() : sifLacre(); }},
            {QStringLiteral("@VIAS_TEXTO"), [&] { return text::FormatFloat(QStringLiteral("0"), tela_.edVias()); }},
            {QStringLiteral("@VIAS"), [&] { return C::Vias(tela_.edVias()); }},
            {QStringLiteral("@VIAS_NUMERO"), [&] { return db::Value(tela_.edVias()); }},
            {QStringLiteral("@CIDADE_EMPRESA"), [&] { return Rotinas::PreencheEsquerda(Campo(tela_.Q_Empresa(), "CIDADE"), 30); }},
            {QStringLiteral("@SIF_VARNIQUE"), [&] { return QStringLiteral("S.I.F.: ") + SifVarnique(); }},
            {QStringLiteral("@DIA"), [&] { return C::Dia(data_); }},
            {QStringLiteral("@MES"), [&] { return C::Mes(data_); }},
            {QStringLiteral("@ANO2"), [&] { return C::Ano(data_, 2); }},
            {QStringLiteral("@ANO4"), [&] { return C::Ano(data_, 4); }},
        };
        // Kept as a copy, so the table stays valid through the loop and the printing even if the
        // model builds it anew for each Motivo.
        const U_Posicoes::Tabela tabela = modelo_.rodape(motivo);
        QHash<QString, db::Value> valores;
        // A repeated name is worked out once. A campo that fontes does not know gets no value here
        // and is left to U_Posicoes::Imprime, which also receives the row.
        for (const U_Posicoes::Posicao& posicao : tabela) {
            const QString campo = QString::fromLatin1(posicao.campo);
            if (const auto fonte = fontes.constFind(campo); fonte != fontes.cend() && !valores.contains(campo))
                valores.insert(campo, (*fonte)());
        }
        U_Posicoes::Imprime(rd_, tabela, {.linha = &r, .valores = &valores});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    // A reference, so the Modelo must live until Executa returns.
    const Modelo& modelo_;
    print::TextPrinter& rd_;
    // The next line to print, between primeira and primeira + linhas; the upper end means a full
    // page.
    int linha_;
    C::TotaisPagina totais_;
    QString consignatario_, remetente_, embarcador_, guardado_;
    QDateTime data_;
    U_CertificadoQuadroItens::TextoEmLinhas bloco_;
    int linhasBloco_ = 0;
};

// An empty setting is not reported: the footer then prints just the text in front, such as
// "GELMONTE - S.I.F.: ".
QString Configurado(const char* chave) {
    return sys::Settings::Text(QStringLiteral("GuiaTransito/") + QString::fromLatin1(chave), QString());
}

}  // namespace

QString SifGelmonte() { return Configurado("SifGelmonte"); }
QString SifVarnique() { return Configurado("SifVarnique"); }

// Each call gets its own Corrida, so totals and dates do not carry over, but the font and page
// size set on RDprint2 are not put back here.
void Imprime(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo) { Corrida(tela, modelo).Executa(); }

}  // namespace U_GuiaTransitoSimples
