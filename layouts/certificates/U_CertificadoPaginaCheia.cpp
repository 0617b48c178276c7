#include "U_CertificadoPaginaCheia.h"

#include <QHash>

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

    void Inicio() override {
        consignatario_ = DigitadoAparado(tela_.edit_consignatario(), Campo("CONSIGNATARIO"));
        embarcador_ = DigitadoAparado(tela_.edit_embarcador(), Campo("EMBARCADOR"));
        remetente_ = DigitadoAparado(tela_.edit_remetente(), Campo("REMETENTE"));
        if (membro_.emissaoHoje) emissao_ = DataEmissaoOuHoje(tela_);
        else if (tela_.edit_data_emissao() > 0) emissao_ = db::Value::DaysToDateTime(tela_.edit_data_emissao());
        else emissao_ = relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    }

    // Cut to what the reserved lines can ever hold.
    QString Observacao() override {
        const QString texto = Apara(Apara(tela_.Memo1().Text()) + u' ' + Campo("OBSERVACAO_CERTIFICADO"));
        return texto.left(qsizetype(kMaximoReservadas) * membro_.larguraObservacao);
    }

    void AntesDaLinha() override {
        U_CertificadoBanco::CarimbaLotesItem(tela_, Numero("SEQUENCIAL_PEDIDO"), Numero("SEQUENCIAL_PRODUTO"),
                                             QString::fromLatin1(membro_.programa));
    }
    void ImprimeItem(int linha) override { U_CertificadoConvencoes::ImprimeItem(rd, linha, quadro_.colunas, relatorio, 10, pagina); }
    void DepoisDaLinha() override { U_CertificadoInspecao::ComparaConsignatarioDestino(tela_); }
    QString TrocaQuebraLinha(const QString& fatia) override { return U_CertificadoInspecao::TrocaQuebraLinha(tela_, fatia); }
    int ColunaObservacao() const override { return quadro_.colunaObservacao; }

    QString Origem() const {
        if (tela_.CheckBox2()) return tela_.edtEstabelecimentoOrigem();
        const QString estabelecimento = Campo("ESTABELECIMENTO_ORIGEM");
        if (!estabelecimento.isEmpty()) return estabelecimento;
        const QString sif = tela_.EdtSIF().trimmed().isEmpty() ? Campo("SIF") : tela_.EdtSIF();
        return QStringLiteral("SIF - ") + sif;
    }

    // Reads the row Q_Relatorio stands on: at a break of the item loop the next
    // to print, else the last.
    void ImprimeRodape(U_CorridaPaginaCheia::Fim) override {
        QHash<QString, db::Value> v;
        v[QStringLiteral("@NOTAS")] = Digitado(tela_.edit_notas(), Campo("NOTAS"));
        v[QStringLiteral("@SERIE")] = tela_.edSerie();
        v[QStringLiteral("@PESO")] = Peso(pagina.peso);
        v[QStringLiteral("@QUANTIDADE")] = Quantidade(pagina.quantidade, 10);
        if (tela_.edGrau1() != u"0") v[QStringLiteral("@GRAUS")] = tela_.edGrau1() + u' ' + tela_.edGrau2();
        v[QStringLiteral("@PONTO_EMBARQUE")] = Transferencia(tela_, tela_.edtPontoEmbarque(), Campo("PONTO_EMBARQUE"));
        v[QStringLiteral("@REMETENTE")] = Transferencia(tela_, tela_.edtRemetente(), remetente_);
        v[QStringLiteral("@MARCA")] = Transferencia(tela_, tela_.edtMarca(), Campo("MARCA"));
        v[QStringLiteral("@CONSIGNATARIO")] = TipoDiversos(tela_, tela_.edit_consignatario(), consignatario_);
        v[QStringLiteral("@ORIGEM")] = Origem();
        v[QStringLiteral("@EMBARCADOR")] = Transferencia(tela_, tela_.edtEmbarcador(), embarcador_);
        v[QStringLiteral("@VEICULO")] = QStringLiteral("ROD: ") + Campo(membro_.campoVeiculo);
        v[QStringLiteral("@DESTINO")] = TipoDiversos(tela_, tela_.edit_destino(), Campo("DESTINO"));
        v[QStringLiteral("@HORA_LACRE")] = HoraLacre(tela_);
        v[QStringLiteral("@NUMERO_LACRE")] = Campo("NUMERO_LACRE");
        v[QStringLiteral("@VIAS")] = tela_.edVias();
        v[QStringLiteral("@CIDADE")] =
            Rotinas::PreencheEsquerda(tela_.Q_Empresa().FieldByName(QStringLiteral("CIDADE")).AsString(), 30);
        v[QStringLiteral("@DIA")] = Dia(emissao_);
        v[QStringLiteral("@MES")] = Mes(emissao_);
        v[QStringLiteral("@ANO")] = Ano(emissao_, 4);
        U_Posicoes::Imprime(rd, *quadro_.rodape, {.valores = &v});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    const Membro& membro_;
    const Quadro& quadro_;
    QString consignatario_, embarcador_, remetente_;
    QDateTime emissao_;
};

}  // namespace

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro) {
    const double pedido = tela.Q_Relatorio().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    const int comestivel = U_CertificadoBanco::VerificaProdutosPedido(pedido);
    Corrida(tela, membro, comestivel == 1 ? membro.comestivel : membro.naoComestivel).Executa();
}

}  // namespace U_CertificadoPaginaCheia
