#include "U_CertificadoPaginaCheia.h"

#include <QHash>
#include <algorithm>

#include "U_CertificadoBanco.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoPaginaCheia {

namespace {

using namespace U_CertificadoConvencoes;

constexpr int F = print::Fonte::Comp17;

// Blanks and control characters off both ends; those inside stay.
QString Apara(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] <= u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] <= u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

// The state of one call.
class Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Membro& membro, int comestivel)
        : tela_(tela), membro_(membro), quadro_(comestivel == 1 ? membro.comestivel : membro.naoComestivel),
          rd_(tela.RDprint1()), relatorio_(tela.Q_Relatorio()), linha_(quadro_.primeiraLinha),
          fimArea_(quadro_.primeiraLinha + quadro_.linhasItens) {}

    void Executa() {
        relatorio_.First();
        FixaInicio();
        Reserva(observacao_);
        while (!relatorio_.Eof()) ImprimeLinha();
        Fecha();
    }

private:
    QString Campo(const char* nome) const { return relatorio_.FieldByName(QString::fromLatin1(nome)).AsString(); }
    double Numero(const char* nome) const { return relatorio_.FieldByName(QString::fromLatin1(nome)).AsFloat(); }

    void FixaInicio() {
        consignatario_ = DigitadoAparado(tela_.edit_consignatario(), Campo("CONSIGNATARIO"));
        embarcador_ = DigitadoAparado(tela_.edit_embarcador(), Campo("EMBARCADOR"));
        remetente_ = DigitadoAparado(tela_.edit_remetente(), Campo("REMETENTE"));
        if (membro_.emissaoHoje) emissao_ = DataEmissaoOuHoje(tela_);
        else if (tela_.edit_data_emissao() > 0) emissao_ = db::Value::DaysToDateTime(tela_.edit_data_emissao());
        else emissao_ = relatorio_.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
        observacao_ = Observacao();
    }

    // Cut to what the reserved lines can ever hold.
    QString Observacao() const {
        const QString texto = Apara(Apara(tela_.Memo1().Text()) + u' ' + Campo("OBSERVACAO_CERTIFICADO"));
        return texto.left(qsizetype(kMaximoReservadas) * membro_.larguraObservacao);
    }

    void Reserva(const QString& texto) {
        reservadas_ = Reservadas(texto.size(), membro_.larguraObservacao);
        limite_ = fimArea_ - 1 - reservadas_;
    }

    void NovaPagina() {
        ImprimeRodape();
        linha_ = quadro_.primeiraLinha;
        rd_.NovaPagina();
        pagina_ = {};
    }

    void ImprimeLinha() {
        ++linhas_;
        U_CertificadoBanco::CarimbaLotesItem(tela_, Numero("SEQUENCIAL_PEDIDO"), Numero("SEQUENCIAL_PRODUTO"),
                                             QString::fromLatin1(membro_.programa));
        if (linha_ == fimArea_) NovaPagina();
        ImprimeItem(rd_, linha_, quadro_.colunas, relatorio_, 10, pagina_);
        relatorio_.Next();
        ++linha_;
        U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
        // The (N - R)-th row always lands on the first page's line E.
        if (PrimeiraPaginaCompleta())
            while (!observacao_.isEmpty()) ImprimeFatia();
    }

    bool PrimeiraPaginaCompleta() const { return linhas_ == quadro_.linhasItens - reservadas_; }

    void ImprimeFatia() {
        const QString fatia = U_CertificadoInspecao::TrocaQuebraLinha(tela_, Apara(observacao_.left(membro_.larguraObservacao)));
        if (!fatia.isEmpty()) rd_.ImpF(linha_, quadro_.colunaObservacao, fatia, F);
        observacao_.remove(0, membro_.larguraObservacao);
        ++linha_;
    }

    // A text first met at the end, after none was reserved at the start, takes
    // lines of its own; every further page then holds at least one slice.
    void Fecha() {
        if (!PrimeiraPaginaCompleta()) {
            observacao_ = Observacao();
            if (reservadas_ == 0) Reserva(observacao_);
        }
        const QString enchimento = Rotinas::ReplicaCaractere(QChar(120), membro_.larguraObservacao);
        while (!observacao_.isEmpty() || linha_ < fimArea_) {
            if (linha_ == fimArea_ && !observacao_.isEmpty()) NovaPagina();
            if (linha_ <= limite_ && linha_ < fimArea_) rd_.ImpF(linha_++, quadro_.colunaObservacao, enchimento, F);
            if (linha_ > limite_ && linha_ < fimArea_) ImprimeFatia();
        }
        ImprimeRodape();
    }

    QString Origem() const {
        if (tela_.CheckBox2()) return tela_.edtEstabelecimentoOrigem();
        const QString estabelecimento = Campo("ESTABELECIMENTO_ORIGEM");
        if (!estabelecimento.isEmpty()) return estabelecimento;
        const QString sif = tela_.EdtSIF().trimmed().isEmpty() ? Campo("SIF") : tela_.EdtSIF();
        return QStringLiteral("SIF - ") + sif;
    }

    // Reads the row Q_Relatorio stands on: at a break of the item loop the next
    // to print, else the last.
    void ImprimeRodape() {
        QHash<QString, db::Value> v;
        v[QStringLiteral("@NOTAS")] = Digitado(tela_.edit_notas(), Campo("NOTAS"));
        v[QStringLiteral("@SERIE")] = tela_.edSerie();
        v[QStringLiteral("@PESO")] = Peso(pagina_.peso);
        v[QStringLiteral("@QUANTIDADE")] = Quantidade(pagina_.quantidade, 10);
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
        U_Posicoes::Imprime(rd_, *quadro_.rodape, {.valores = &v});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    const Membro& membro_;
    const Quadro& quadro_;
    print::TextPrinter& rd_;
    db::Query& relatorio_;
    int linha_;
    const int fimArea_;  // B + N, the line after the item area
    int linhas_ = 0;     // rows of the run so far, across pages
    int reservadas_ = 0; // R
    int limite_ = 0;     // E = B + N - 1 - R
    TotaisPagina pagina_;
    QString consignatario_, embarcador_, remetente_, observacao_;
    QDateTime emissao_;
};

}  // namespace

int Reservadas(qsizetype tamanho, int largura) {
    return int(std::min<qsizetype>(kMaximoReservadas, (tamanho + largura - 1) / largura));
}

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro) {
    const double pedido = tela.Q_Relatorio().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    const int comestivel = U_CertificadoBanco::VerificaProdutosPedido(pedido);
    Corrida(tela, membro, comestivel).Executa();
}

}  // namespace U_CertificadoPaginaCheia
