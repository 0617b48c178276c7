#include "host/ExportMenu.h"

namespace host {

namespace {

MenuExport Faturada(const char* name, const char* caption) {
    return {QString::fromLatin1(name), QString::fromUtf8(caption), ExportKind::NotaFaturada};
}
MenuExport Devolucao(const char* name, const char* caption) {
    return {QString::fromLatin1(name), QString::fromUtf8(caption), ExportKind::Devolucao};
}
MenuExport Boleto(const char* name, const char* caption) {
    return {QString::fromLatin1(name), QString::fromUtf8(caption), ExportKind::Boleto};
}

}  // namespace

const std::vector<MenuExport>& MenuExports() {
    static const std::vector<MenuExport> table{
        Faturada("ex_impressao_nota_saida_cumbrel", "Cumbrel"),
        Faturada("ex_impressao_nota_saida_cumbrel_continuo", "Cumbrel, formulário contínuo"),
        Faturada("ex_impressao_nota_saida_cumbrel_monsaro", "Cumbrel, planta Monsaro"),
        Faturada("ex_impressao_nota_saida_cumbrel_calveno", "Cumbrel, planta Calveno"),
        Faturada("ex_impressao_nota_saida_cumbrel_rosteiro", "Cumbrel, Rosteiro"),
        Faturada("ex_impressao_nota_saida_perudal", "Perudal"),
        Faturada("ex_ImpressaoNotaSaidaNevalto", "Nevalto"),
        Faturada("ex_impressao_nota_saida_lorvento", "Lorvento"),
        Faturada("ex_impressao_nota_saida_lorventonorte", "Lorvento Norte"),
        Faturada("ex_impressao_nota_saida_varnique", "Varnique"),
        Faturada("ex_ImpressaoNotaSaidaVarniqueNovo", "Varnique, formulário novo"),
        Faturada("ex_impressao_nota_saida_solvaro", "Solvaro"),
        Faturada("ex_impressao_nota_saida_astomar", "Astomar"),
        Faturada("ex_impressao_nota_saida_astomarcp", "Astomar CP"),
        Faturada("ex_impressao_nota_saida_zenquil", "Zenquil"),
        Faturada("ex_ImpressaoNotaSaidaPelumbo", "Pelumbo"),
        Faturada("ex_impressao_nota_saida_murivel", "Murivel"),
        Faturada("ex_impressao_nota_saida_trovesa", "Trovesa"),
        Faturada("ex_impressao_nota_saida_ferlanda", "Ferlanda"),
        Faturada("ex_impressao_nota_saida_selvono", "Selvono"),
        Faturada("ex_impressao_nota_saida_obrelin", "Obrelin"),
        Faturada("ex_impressao_nota_saida_jalvira", "Jalvira"),
        Faturada("ex_impressao_nota_saida_caspiro", "Caspiro"),
        Faturada("ex_impressao_duplicata_varnique", "Duplicatas Varnique"),
        Faturada("ex_impressao_duplicata_caspiro", "Duplicatas Caspiro"),
        Faturada("ex_impressao_duplicata_mirandel", "Duplicatas Mirandel"),
        Faturada("ex_impressao_duplicata_selvono", "Duplicatas Selvono"),
        Faturada("ex_impressao_duplicata_jalvira", "Duplicatas Jalvira"),
        {QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Tesmundo"), QStringLiteral("Serviço Tesmundo"),
         ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_cumbrel"), QStringLiteral("Cumbrel"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_cumbrel_monsaro"), QStringLiteral("Cumbrel, planta Monsaro"),
         ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_cumbrel_calveno"), QStringLiteral("Cumbrel, planta Calveno"),
         ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_lorvento"), QStringLiteral("Lorvento"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_lorventonorte"), QStringLiteral("Lorvento Norte"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_mirandel"), QStringLiteral("Mirandel"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_cumbrel_continuo"), QStringLiteral("Cumbrel, formulário contínuo"),
         ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_cumbrel_perudal"), QStringLiteral("Cumbrel, Perudal"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_cumbrel_rosteiro"), QStringLiteral("Cumbrel, Rosteiro"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_ImpressaoNotaAvulsaTesmundoOrquelo"), QStringLiteral("TesmundoOrquelo"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_clostra"), QStringLiteral("Clostra"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_zenquil"), QStringLiteral("Zenquil"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_ImpressaoNotaAvulsaPelumbo"), QStringLiteral("Pelumbo"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_ferlanda"), QStringLiteral("Ferlanda"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_trovesa"), QStringLiteral("Trovesa"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_solvaro"), QStringLiteral("Solvaro"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_selvono"), QStringLiteral("Selvono"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_varnique"), QStringLiteral("Varnique"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_ImpressaoNotaAvulsaVarniqueNovo"), QStringLiteral("Varnique, formulário novo"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_obrelin"), QStringLiteral("Obrelin"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_pintarel"), QStringLiteral("Pintarel, arquivo texto"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_astomar"), QStringLiteral("Astomar"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_astomarcp"), QStringLiteral("AstomarCP"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_gravelo"), QStringLiteral("Gravelo"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_caspiro"), QStringLiteral("Caspiro"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_ImpressaoNotaAvulsaNevalto"), QStringLiteral("Nevalto"), ExportKind::NotaAvulsa},
        {QStringLiteral("ex_impressao_nota_avulsa_murivel"), QStringLiteral("Murivel"), ExportKind::NotaAvulsa},
        Devolucao("ex_impressao_nota_devolucao_cumbrel", "Cumbrel"),
        Devolucao("ex_impressao_nota_devolucao_cumbrel_continuo", "Cumbrel, formulário contínuo"),
        Devolucao("ex_impressao_nota_devolucao_cumbrel_monsaro", "Cumbrel, planta Monsaro"),
        Devolucao("ex_impressao_nota_devolucao_cumbrel_calveno", "Cumbrel, planta Calveno"),
        Devolucao("ex_impressao_nota_devolucao_cumbrel_perudal", "Cumbrel, Perudal"),
        Devolucao("ex_impressao_nota_devolucao_cumbrel_rosteiro", "Cumbrel, Rosteiro"),
        Devolucao("ex_ImpressaoNotaDevolucaoNevalto", "Nevalto"),
        Devolucao("ex_impressao_nota_devolucao_lorventonorte", "Lorvento Norte"),
        Devolucao("ex_impressao_nota_devolucao_varnique", "Varnique"),
        Devolucao("ex_ImpressaoNotaDevolucaoVarniqueNovo", "Varnique, formulário novo"),
        Devolucao("ex_impressao_nota_devolucao_solvaro", "Solvaro"),
        Devolucao("ex_impressao_nota_devolucao_astomar", "Astomar"),
        Devolucao("ex_impressao_nota_devolucao_astomarcp", "Astomar CP"),
        Devolucao("ex_impressao_nota_devolucao_zenquil", "Zenquil"),
        Devolucao("ex_ImpressaoNotaDevolucaoPelumbo", "Pelumbo"),
        Devolucao("ex_impressao_nota_devolucao_trovesa", "Trovesa"),
        Devolucao("ex_impressao_nota_devolucao_ferlanda", "Ferlanda"),
        Devolucao("ex_impressao_nota_devolucao_selvono", "Selvono"),
        Devolucao("ex_impressao_nota_devolucao_obrelin", "Obrelin"),
        Devolucao("ex_impressao_nota_devolucao_caspiro", "Caspiro"),
        Boleto("ex_impressao_boleto_selvono", "Selvono"),
        Boleto("ex_imprime_boletos_nota_saida_banco_do_brasil", "Banco do Brasil"),
        Boleto("ex_imprime_boletos_nota_saida_bradesco", "Bradesco"),
        Boleto("ex_imprime_boletos_nota_saida_credinosp", "Credinosp"),
        Boleto("ex_imprime_boletos_nota_saida_real", "Real"),
        {QStringLiteral("ex_entidade2"), QStringLiteral("Entidades"), ExportKind::Opener, QStringLiteral("libVentrel_3.so"),
         true},
        {QStringLiteral("Ex_F_OrdemVendaExportacao"), QStringLiteral("Ordem Venda de Exportação"), ExportKind::Opener,
         QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("Ex_F_ParametroExportacao"), QStringLiteral("Parâmetros do Módulo Exportação"), ExportKind::Opener,
         QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("Ex_F_ApuracaoRegistroTransacaoCommodities"), QStringLiteral("Registro de Transações com Commodities (RTC)"),
         ExportKind::Opener, QStringLiteral("libVentrel.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_quelvar"), QStringLiteral("Certificado Quelvar"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_dumarel"), QStringLiteral("Certificado Dumarel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_kavori"), QStringLiteral("Certificado Kavori"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel"), QStringLiteral("Certificado Cumbrel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_perudal"), QStringLiteral("Certificado Cumbrel Perudal"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_selvono"), QStringLiteral("Certificado Selvono"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_pristano"), QStringLiteral("Certificado Pristano"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_rosteiro"), QStringLiteral("Certificado Cumbrel Rosteiro"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_ImpressaoCertificadoSanitarioCumbrelQuebral"), QStringLiteral("Certificado Cumbrel Quebral"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_sorvanha"), QStringLiteral("Certificado Sorvanha"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_murivel"), QStringLiteral("Certificado Murivel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorvento"), QStringLiteral("Certificado Lorvento"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_avulso_mirandel"), QStringLiteral("Certificado Avulso Mirandel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorventonorte"), QStringLiteral("Certificado LorventoNorte"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_mirandel"), QStringLiteral("Certificado Mirandel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_ImpressaoGuiaTransitoQuelvar"), QStringLiteral("Guia de Trânsito Quelvar"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_dumarel"), QStringLiteral("Guia de Trânsito Dumarel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_kavori"), QStringLiteral("Guia de Trânsito Kavori"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_ImpressaoGuiaTransitoHexando"), QStringLiteral("Guia de Trânsito Hexando"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_hexando_bormeira"), QStringLiteral("Guia de Trânsito Hexando Bormeira"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_quebral"), QStringLiteral("Guia de Trânsito Quebral"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_pristano"), QStringLiteral("Guia de Trânsito Pristano"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_selvono"), QStringLiteral("Guia de Trânsito Selvono"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar"), QStringLiteral("Certificado Astomar"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar_para"), QStringLiteral("Certificado Astomar Pará"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_ferlanda"), QStringLiteral("Certificado Ferlanda"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_gelmonte"), QStringLiteral("Guia de Trânsito Gelmonte"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_astomar"), QStringLiteral("Guia de Trânsito Astomar"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_astomar_para"), QStringLiteral("Guia de Trânsito Astomar Pará"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_varnique"), QStringLiteral("Guia de Trânsito Varnique"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel"), QStringLiteral("Guia de Trânsito Cumbrel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel_perudal"), QStringLiteral("Guia de Trânsito Cumbrel Perudal"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_ImpressaoGuiaTransitoCumbrelQuebral"), QStringLiteral("Guia de Trânsito Cumbrel Quebral"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_falquim"), QStringLiteral("Guia de Trânsito Falquim"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_lorvento"), QStringLiteral("Guia de Trânsito Lorvento"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_lorventonorte"), QStringLiteral("Guia de Trânsito LorventoNorte"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_mirandelbeef"), QStringLiteral("Guia de Trânsito Mirandel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_guia_transito_avulso_mirandel"), QStringLiteral("Guia de Trânsito Avulsa Mirandel"),
         ExportKind::Certificado, QStringLiteral("libVentrel_2.so")},
        {QStringLiteral("ex_impressao_certificado_sanitario_quelvar"), QStringLiteral("Certificado Quelvar"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_ImpressaoGuiaTransitoQuelvar"), QStringLiteral("Guia de Trânsito Quelvar"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_pristano"), QStringLiteral("Certificado Pristano"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_selvono"), QStringLiteral("Certificado Selvono"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel"), QStringLiteral("Certificado Cumbrel"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_perudal"), QStringLiteral("Certificado Cumbrel Perudal"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_rosteiro"), QStringLiteral("Certificado Cumbrel Rosteiro"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_ImpressaoCertificadoSanitarioCumbrelQuebral"), QStringLiteral("Certificado Cumbrel Quebral"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_sorvanha"), QStringLiteral("Certificado Sorvanha"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel"), QStringLiteral("Guia de Trânsito Cumbrel"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel_perudal"), QStringLiteral("Guia de Trânsito Cumbrel Perudal"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_falquim"), QStringLiteral("Guia de Trânsito Falquim"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_ImpressaoGuiaTransitoCumbrelQuebral"), QStringLiteral("Guia de Trânsito Cumbrel Quebral"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_quebral"), QStringLiteral("Guia de Trânsito Quebral"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_gelmonte"), QStringLiteral("Guia de Trânsito Gelmonte"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressaoGuiaTransitoHexando"), QStringLiteral("Guia de Trânsito Hexando"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_hexando_bormeira"), QStringLiteral("Guia de Trânsito Hexando Bormeira"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_pristano"), QStringLiteral("Guia de Trânsito Pristano"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_tenquara"), QStringLiteral("Certificado Tenquara"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_avulso_dumarel"), QStringLiteral("Certificado Dumarel"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_kavori"), QStringLiteral("Certificado Kavori"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_tenquara"), QStringLiteral("Guia de Trânsito Tenquara"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_avulso_dumarel"), QStringLiteral("Guia de Trânsito Dumarel"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_kavori"), QStringLiteral("Guia de Trânsito Kavori"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorvento"), QStringLiteral("Certificado Lorvento"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorventonorte"), QStringLiteral("Certificado LorventoNorte"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_mirandel"), QStringLiteral("Certificado Mirandel"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar"), QStringLiteral("Certificado Astomar"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_certificado_sanitario_ferlanda"), QStringLiteral("Certificado Ferlanda"), ExportKind::CertificadoAvulso},
        {QStringLiteral("ex_impressao_guia_transito_lorvento"), QStringLiteral("Guia de Trânsito Lorvento"), ExportKind::CertificadoAvulso},
    };
    return table;
}

const MenuExport* FindMenuExport(const QString& name) {
    for (const MenuExport& entry : MenuExports())
        if (entry.name == name) return &entry;
    return nullptr;
}

const MenuExport* FindMenuExport(const QString& name, const QString& library) {
    for (const MenuExport& entry : MenuExports())
        if (entry.name == name && entry.library == library) return &entry;
    return nullptr;
}

QString KindCaption(ExportKind kind) {
    switch (kind) {
        case ExportKind::NotaFaturada: return QStringLiteral("Notas Faturadas");
        case ExportKind::NotaAvulsa: return QStringLiteral("Notas Avulsas");
        case ExportKind::Devolucao: return QStringLiteral("Devoluções");
        case ExportKind::Certificado: return QStringLiteral("Certificados");
        case ExportKind::Opener: return QStringLiteral("Telas");
        case ExportKind::Boleto: return QStringLiteral("Boletos Bancários");
        case ExportKind::CertificadoAvulso: return QStringLiteral("Certificados de Notas Avulsas");
    }
    return {};
}

QString KindMenuName(ExportKind kind) {
    switch (kind) {
        case ExportKind::NotaFaturada: return QStringLiteral("mnNotasFaturadas");
        case ExportKind::NotaAvulsa: return QStringLiteral("mnNotasAvulsas");
        case ExportKind::Devolucao: return QStringLiteral("mnDevolucoes");
        case ExportKind::Certificado: return QStringLiteral("mnCertificados");
        case ExportKind::Opener: return QStringLiteral("mnTelas");
        case ExportKind::Boleto: return QStringLiteral("mnBoletos");
        case ExportKind::CertificadoAvulso: return QStringLiteral("mnCertificadosAvulsos");
    }
    return {};
}

// The stand-alone certificates carry names of Ventrel_2's certificates.
QString MenuItemName(const MenuExport& entry) {
    return QStringLiteral("mi_") + entry.name + (entry.kind == ExportKind::CertificadoAvulso ? QStringLiteral("_avulso") : QString());
}

}  // namespace host
