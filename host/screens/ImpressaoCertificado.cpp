#include "host/screens/ImpressaoCertificado.h"

#include <stdexcept>
#include <vector>

#include "host/screens/ListaChaves.h"
#include "host/screens/TF_CertificadoInspecao.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/StdCtrls.h"

namespace host {

namespace {

// Every export of Ventrel_2 that prints from this screen (the stand-alone
// certificate and guide of the other screen are not among them): its component
// and page geometry, the design values unless its layout needs more, and the
// report statement it reads.
const std::vector<FormularioCertificado>& Formularios() {
    const QString r = QStringLiteral("Q_Relatorio");
    // clang-format off
    static const std::vector<FormularioCertificado> tabela{
        // export                                                       component lines columns report
        {QStringLiteral("ex_impressao_certificado_sanitario_quelvar"),          1, 44, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_dumarel"),          1, 44, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_kavori"),           1, 44, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorvento"),         2, 50, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorventonorte"),    2, 50, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_mirandel"),         2, 50, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel"),          1, 50, 153, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_perudal"),  1, 50, 153, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_rosteiro"), 1, 53, 153, r},
        {QStringLiteral("ex_ImpressaoCertificadoSanitarioCumbrelQuebral"),      1, 50, 153, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar"),          1, 44, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar_para"),     2, 50, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_ferlanda"),         1, 44, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_sorvanha"),         1, 49, 157, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_pristano"),         1, 51, 156, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_murivel"),          1, 44, 136, r},
        {QStringLiteral("ex_impressao_certificado_sanitario_selvono"),          1, 44, 153, r},
        {QStringLiteral("ex_ImpressaoGuiaTransitoQuelvar"),                     1, 44, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_dumarel"),                  1, 44, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_kavori"),                   1, 44, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_lorvento"),                 2, 50, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_lorventonorte"),            2, 50, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_falquim"),                  1, 44, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_mirandelbeef"),             2, 50, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_varnique"),                 2, 50, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel"),                  1, 51, 153, r},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel_perudal"),          1, 51, 153, r},
        {QStringLiteral("ex_ImpressaoGuiaTransitoCumbrelQuebral"),              1, 51, 153, r},
        {QStringLiteral("ex_impressao_guia_transito_gelmonte"),                 2, 50, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_astomar"),                  2, 50, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_astomar_para"),             2, 50, 136, r},
        {QStringLiteral("ex_ImpressaoGuiaTransitoHexando"),                     1, 44, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_hexando_bormeira"),         1, 44, 136, r},
        {QStringLiteral("ex_impressao_guia_transito_quebral"),                  1, 44, 156, r},
        {QStringLiteral("ex_impressao_guia_transito_pristano"),                 1, 51, 156, r},
        {QStringLiteral("ex_impressao_guia_transito_selvono"),                  1, 44, 136, r},
    };
    // clang-format on
    return tabela;
}

// The certificate number typed; empty is 0.
int NumeroDoDocumento(const TF_CertificadoInspecao& tela) {
    const QString texto = tela.edCertificado().trimmed();
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (!ok || numero < 0) throw std::runtime_error(QStringLiteral("O número do certificado \"%1\" não é um número inteiro.").arg(texto).toStdString());
    return numero;
}

void Reabre(db::Query& query) {
    query.Close();
    query.Open();
}

// What the layouts rely on before they are called: the queries open on the run's
// orders, the variables the screen owns set, the decision of "DIVERSOS" open.
void PreparaTela(TF_CertificadoInspecao& tela, const FormularioCertificado& formulario, int numero, int pedidos) {
    db::Query& relatorio = tela.Q_Relatorio();
    relatorio.Close();
    relatorio.SQL().Assign(TF_CertificadoInspecao::Relatorio(formulario.relatorio));
    relatorio.ParamByName(QStringLiteral("P_NUMERO_LACRE")).SetAsString(tela.edtNLacre());
    relatorio.Open();
    db::Query& parametros = tela.Q_Verifica_Imprime_Dados();
    parametros.Close();
    parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(tela.Q_Empresa().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    parametros.Open();
    Reabre(tela.Q_SIF());

    tela.NumeroDocumento = numero;
    tela.QuantidadeRegistros = pedidos;
    tela.ColunaInicial = 0;
    tela.LayoutAlternativo = tela.Find<ui::CheckBox>(QStringLiteral("cbLayoutAlternativo"))->Checked() ? 1 : 0;
    tela.ConsignatarioReferencia = relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    tela.DestinoReferencia = relatorio.FieldByName(QStringLiteral("DESTINO")).AsString();
    tela.TotalPeso = tela.TotalQuantidade = 0;
    for (relatorio.First(); !relatorio.Eof(); relatorio.Next()) {
        tela.TotalPeso += relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
        tela.TotalQuantidade += relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    relatorio.First();
    tela.Diversos = false;
    tela.DiversosDefinido = false;
}

}  // namespace

QStringList ExportsCertificado() {
    QStringList exportacoes;
    for (const FormularioCertificado& f : Formularios()) exportacoes << f.exportacao;
    return exportacoes;
}

const FormularioCertificado* FormularioDe(const QString& exportacao) {
    for (const FormularioCertificado& f : Formularios())
        if (f.exportacao == exportacao) return &f;
    return nullptr;
}

void ImprimeCertificado(TF_CertificadoInspecao& tela, const FormularioCertificado& formulario, CertificadoFunction imprime,
                        bool preview) {
    const int numero = NumeroDoDocumento(tela);
    const QList<double> pedidos = tela.PedidosSelecionados();
    // A setting a layout left on a component never carries into the next run.
    tela.RestauraImpressoras();
    print::TextPrinter& rd = formulario.impressora == 2 ? tela.RDprint2() : tela.RDprint1();
    rd.TamanhoQteLinhas = formulario.linhas;
    rd.TamanhoQteColunas = formulario.colunas;
    rd.OpcoesPreview.Preview = preview;
    rd.OpcoesPreview.BotaoImprimir = preview ? print::EstadoBotao::Invisivel : print::EstadoBotao::Ativo;
    db::Connection& conexao = tela.Conexao();
    conexao.StartTransaction();
    try {
        GravaListaChaves(conexao, 0, pedidos);
        PreparaTela(tela, formulario, numero, int(pedidos.size()));
        rd.Abrir();
        try {
            imprime(&tela);
        } catch (...) {
            rd.DescartaPaginasApos(0);
            throw;
        }
        if (preview) conexao.Rollback();
        rd.Fechar();
        if (!preview) conexao.Commit();
    } catch (...) {
        if (conexao.InTransaction()) conexao.Rollback();
        throw;
    }
}

}  // namespace host
