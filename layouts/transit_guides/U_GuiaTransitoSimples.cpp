#include "U_GuiaTransitoSimples.h"

#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/certificates/U_CertificadoDataFaturamento.h"
#include "layouts/certificates/U_CertificadoInspecao.h"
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
        rd_.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
        if (modelo_.oitoLinhas) {
            rd_.TamanhoQteLPP = print::TamanhoLPP::Oito;
            rd_.TamanhoQteLinhas = 68;
        }
        db::Query& r = tela_.Q_Relatorio();
        r.First();
        Inicia();
        if (modelo_.memo != Memo::AparadoNaVolta) {
            Corre();
            tela_.Memo1().SetText(guardado_);
            return;
        }
        try {
            Corre();
        } catch (...) {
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

        const double emissao = tela_.edit_data_emissao();
        const db::Value empresa = r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        switch (modelo_.data) {
        case Data::Faturamento: data_ = U_CertificadoDataFaturamento::DataFaturamento(empresa); break;
        case Data::EmissaoOuRelatorio:
            data_ = emissao > 0 ? db::Value::DaysToDateTime(emissao) : r.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
            break;
        case Data::EmissaoOuFaturamento:
            data_ = emissao > 0 ? db::Value::DaysToDateTime(emissao) : U_CertificadoDataFaturamento::DataFaturamento(empresa);
            break;
        }

        // Last, so that nothing read above can fail with the memo changed.
        const QString memo = tela_.Memo1().Text();
        guardado_ = modelo_.memo == Memo::Aparado ? memo.trimmed() : memo;
        const QString observacao = Campo(r, "OBSERVACAO_CERTIFICADO").trimmed();
        if (!observacao.isEmpty()) {
            const QString base = modelo_.memo == Memo::AparadoNaVolta ? memo : memo.trimmed();
            tela_.Memo1().SetText((base + u' ' + observacao).trimmed());
        }
    }

    void Corre() {
        db::Query& r = tela_.Q_Relatorio();
        constexpr int F = print::Fonte::Comp17;
        while (!r.Eof()) {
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
            r.Next();
            U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
        }
        const QStringList linhas = tela_.Memo1().Lines();
        // The line of "*" closes the items right below the last one; it never
        // stands alone at the head of a page.
        if (!linhas.isEmpty() || !Cheia()) {
            if (Cheia()) Quebra(Motivo::Item);
            if (linha_ != modelo_.primeira)
                rd_.ImpF(linha_++, modelo_.colunaEstrelas, Rotinas::ReplicaCaractere(u'*', modelo_.estrelas),
                         print::Fonte::Normal);
        }
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (Cheia()) Quebra(Motivo::Observacao);
            if (i == 0 || linha_ == modelo_.primeira)
                rd_.ImpF(linha_, modelo_.colunaRotulo, QStringLiteral("OBS:"), modelo_.fonteObservacao);
            const QString texto = modelo_.justifica > 0 ? Rotinas::JustificaTexto(linhas[i], modelo_.justifica)
                                                        : linhas[i].left(72);
            rd_.ImpF(linha_++, modelo_.colunaTexto, QStringLiteral(" ") + texto, modelo_.fonteObservacao);
        }
        Rodape(Motivo::Fim);
        if (modelo_.limpaDiversos) tela_.Diversos = tela_.DiversosDefinido = false;
    }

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
        const auto transfere = [&](const QString& edit, const QString& outro) {
            return marcado && (!modelo_.transferenciaPreenchida || !edit.isEmpty()) ? edit : outro;
        };
        const QString sif = Campo(r, "SIF_EMPRESA") + QStringLiteral(" - ");
        const QString remetente = modelo_.digitados ? remetente_ : Campo(r, "REMETENTE");
        const QString embarcador = modelo_.digitados ? embarcador_ : Campo(r, "EMBARCADOR");
        const QString lacre = Campo(r, "NUMERO_LACRE");
        const QString sifLacre = lacre + QStringLiteral(" / S.I.F ") + Campo(r, "SIF");
        const QHash<QString, db::Value> valores{
            {QStringLiteral("@SERIE"), tela_.edSerie()},
            {QStringLiteral("@PESO"), C::Peso(totais_.peso)},
            {QStringLiteral("@QUANTIDADE"), C::Quantidade(totais_.quantidade, modelo_.larguraQuantidade)},
            {QStringLiteral("@GRAUS"), QStringLiteral("Temp.: ") + tela_.edGrau1() + u' ' + tela_.edGrau2()},
            {QStringLiteral("@PONTO_EMBARQUE"), transfere(tela_.edtPontoEmbarque(), Campo(r, "PONTO_EMBARQUE")).left(21)},
            {QStringLiteral("@REMETENTE"), remetente},
            {QStringLiteral("@REMETENTE_T"), transfere(tela_.edtRemetente(), remetente)},
            {QStringLiteral("@REMETENTE_SIF"), transfere(tela_.edtRemetente(), sif + remetente)},
            {QStringLiteral("@MARCA_GELMONTE"),
             transfere(tela_.edtMarca(), QStringLiteral("GELMONTE - S.I.F.: ") + SifGelmonte())},
            {QStringLiteral("@MARCA_ASTOMAR"), transfere(tela_.edtMarca(), Campo(r, "NOME_FANTASIA") +
                                                                                QStringLiteral(" - S.I.F.: ") +
                                                                                Campo(r, "SIF_EMPRESA"))},
            {QStringLiteral("@CONSIGNATARIO"), tela_.Diversos ? C::kDiversos : consignatario_},
            {QStringLiteral("@ORIGEM"), transfere(tela_.edtEstabelecimentoOrigem(), Campo(r, "ESTABELECIMENTO_ORIGEM"))},
            {QStringLiteral("@EMBARCADOR"), embarcador},
            {QStringLiteral("@EMBARCADOR_T"), transfere(tela_.edtEmbarcador(), embarcador)},
            {QStringLiteral("@EMBARCADOR_SIF"), transfere(tela_.edtEmbarcador(), sif + embarcador)},
            {QStringLiteral("@DESTINO"), tela_.Diversos ? C::kDiversos : Campo(r, "DESTINO")},
            {QStringLiteral("@HORA"), C::HoraLacre(tela_)},
            {QStringLiteral("@LACRE"), sifLacre},
            {QStringLiteral("@LACRE_PREENCHIDO"), lacre.isEmpty() ? QString() : sifLacre},
            {QStringLiteral("@VIAS_TEXTO"), text::FormatFloat(QStringLiteral("0"), tela_.edVias())},
            {QStringLiteral("@VIAS"), C::Vias(tela_.edVias())},
            {QStringLiteral("@CIDADE_EMPRESA"), Rotinas::PreencheEsquerda(Campo(tela_.Q_Empresa(), "CIDADE"), 30)},
            {QStringLiteral("@SIF_VARNIQUE"), QStringLiteral("S.I.F.: ") + SifVarnique()},
            {QStringLiteral("@DIA"), C::Dia(data_)},
            {QStringLiteral("@MES"), C::Mes(data_)},
            {QStringLiteral("@ANO2"), C::Ano(data_, 2)},
            {QStringLiteral("@ANO4"), C::Ano(data_, 4)},
        };
        U_Posicoes::Imprime(rd_, modelo_.rodape(motivo), {.linha = &r, .valores = &valores});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    const Modelo& modelo_;
    print::TextPrinter& rd_;
    int linha_;
    C::TotaisPagina totais_;
    QString consignatario_, remetente_, embarcador_, guardado_;
    QDateTime data_;
};

QString Configurado(const char* chave) {
    return sys::Settings::Text(QStringLiteral("GuiaTransito/") + QString::fromLatin1(chave), QString());
}

}  // namespace

QString SifGelmonte() { return Configurado("SifGelmonte"); }
QString SifVarnique() { return Configurado("SifVarnique"); }

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo) { Corrida(tela, modelo).Executa(); }

}  // namespace U_GuiaTransitoSimples
