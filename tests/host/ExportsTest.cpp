// Each library exports exactly the functions the system defines for it: a missing
// export makes the host fail to bind it, an extra one leaks an internal name.
#include <gtest/gtest.h>

#include <QStringList>

#include "host/LibraryLoader.h"

namespace {

// One row of the table that Expected() builds: a library's file name and the complete set of names
// it has to export. The set is compared in both directions, so adding or removing an export in a
// library means changing its row here too.
struct ExpectedExports {
    // A plain file name without a folder; the test adds BuiltFolder() when it loads the library.
    // It stays a C string so that it can be streamed directly into a failure message, which a
    // QString cannot. The rows use string literals, so the pointer stays valid as long as the
    // table does.
    const char* file;
    // The names may stand in any order, since the test sorts its own copy, but each must be
    // entered once and with its exact upper and lower case. ex_impressaoGuiaTransitoHexando in
    // libVentrel_3.so and ex_ImpressaoGuiaTransitoHexando in libVentrel_2.so differ in one
    // letter's case and count as different names.
    QStringList names;
};

// The exports of each library, as far as they are built.
const std::vector<ExpectedExports>& Expected() {
    // One name a line: each family adds its own lines.
    static const std::vector<ExpectedExports> table{
        {"libVentrel_3.so", {
            "DBSync",
            "LibExit",
            "ex_entidade2",
            "ex_impressao_nota_saida_cumbrel",
            "ex_impressao_nota_saida_cumbrel_monsaro",
            "ex_impressao_nota_saida_cumbrel_calveno",
            "ex_impressao_nota_saida_cumbrel_continuo",
            "ex_impressao_nota_saida_perudal",
            "ex_impressao_nota_saida_cumbrel_rosteiro",
            "ex_impressao_nota_devolucao_lorventonorte",
            "ex_ImpressaoNotaDevolucaoNevalto",
            "ex_impressao_nota_devolucao_selvono",
            "ex_impressao_nota_devolucao_solvaro",
            "ex_impressao_nota_devolucao_zenquil",
            "ex_ImpressaoNotaDevolucaoPelumbo",
            "ex_impressao_nota_devolucao_trovesa",
            "ex_impressao_nota_devolucao_ferlanda",
            "ex_impressao_nota_devolucao_varnique",
            "ex_ImpressaoNotaDevolucaoVarniqueNovo",
            "ex_impressao_nota_devolucao_obrelin",
            "ex_impressao_nota_devolucao_caspiro",
            "ex_impressao_nota_saida_varnique",
            "ex_ImpressaoNotaSaidaVarniqueNovo",
            "ex_impressao_nota_saida_solvaro",
            "ex_impressao_nota_devolucao_cumbrel",
            "ex_impressao_nota_devolucao_cumbrel_continuo",
            "ex_impressao_nota_devolucao_cumbrel_monsaro",
            "ex_impressao_nota_devolucao_cumbrel_calveno",
            "ex_impressao_nota_devolucao_cumbrel_perudal",
            "ex_impressao_nota_devolucao_cumbrel_rosteiro",
            "ex_impressao_nota_devolucao_astomar",
            "ex_impressao_nota_devolucao_astomarcp",
            "ex_impressao_nota_saida_astomar",
            "ex_impressao_nota_saida_astomarcp",
            "ex_impressao_nota_saida_zenquil",
            "ex_ImpressaoNotaSaidaPelumbo",
            "ex_impressao_nota_saida_murivel",
            "ex_impressao_nota_saida_trovesa",
            "ex_impressao_nota_saida_ferlanda",
            "ex_impressao_nota_saida_selvono",
            "ex_impressao_nota_saida_obrelin",
            "ex_impressao_nota_saida_jalvira",
            "ex_impressao_nota_saida_caspiro",
            "ex_ImpressaoNotaSaidaNevalto",
            "ex_impressao_nota_saida_lorvento",
            "ex_impressao_nota_saida_lorventonorte",
            "ex_impressao_nota_saida_avulsa_servico_Tesmundo",
            "ex_impressao_nota_avulsa_cumbrel",
            "ex_impressao_nota_avulsa_cumbrel_monsaro",
            "ex_impressao_nota_avulsa_cumbrel_calveno",
            "ex_impressao_nota_avulsa_lorvento",
            "ex_impressao_nota_avulsa_lorventonorte",
            "ex_impressao_nota_avulsa_mirandel",
            "ex_impressao_nota_avulsa_cumbrel_continuo",
            "ex_impressao_nota_avulsa_cumbrel_perudal",
            "ex_impressao_nota_avulsa_cumbrel_rosteiro",
            "ex_ImpressaoNotaAvulsaTesmundoOrquelo",
            "ex_impressao_nota_avulsa_solvaro",
            "ex_impressao_nota_avulsa_selvono",
            "ex_impressao_nota_avulsa_caspiro",
            "ex_ImpressaoNotaAvulsaNevalto",
            "ex_impressao_nota_avulsa_murivel",
            "ex_impressao_nota_avulsa_clostra",
            "ex_impressao_nota_avulsa_zenquil",
            "ex_ImpressaoNotaAvulsaPelumbo",
            "ex_impressao_nota_avulsa_ferlanda",
            "ex_impressao_nota_avulsa_trovesa",
            "ex_impressao_nota_avulsa_varnique",
            "ex_ImpressaoNotaAvulsaVarniqueNovo",
            "ex_impressao_nota_avulsa_obrelin",
            "ex_impressao_nota_avulsa_pintarel",
            "ex_impressao_nota_avulsa_astomar",
            "ex_impressao_nota_avulsa_astomarcp",
            "ex_impressao_nota_avulsa_gravelo",
            "ex_impressao_duplicata_varnique",
            "ex_impressao_duplicata_caspiro",
            "ex_impressao_duplicata_mirandel",
            "ex_impressao_duplicata_selvono",
            "ex_impressao_duplicata_jalvira",
            "ex_impressao_boleto_selvono",
            "ex_imprime_boletos_nota_saida_banco_do_brasil",
            "ex_imprime_boletos_nota_saida_bradesco",
            "ex_imprime_boletos_nota_saida_credinosp",
            "ex_imprime_boletos_nota_saida_real",
            "ex_impressao_certificado_sanitario_quelvar",
            "ex_ImpressaoGuiaTransitoQuelvar",
            "ex_impressao_certificado_sanitario_pristano",
            "ex_impressao_certificado_sanitario_selvono",
            "ex_impressao_certificado_sanitario_cumbrel",
            "ex_impressao_certificado_sanitario_cumbrel_perudal",
            "ex_impressao_certificado_sanitario_cumbrel_rosteiro",
            "ex_ImpressaoCertificadoSanitarioCumbrelQuebral",
            "ex_impressao_certificado_sanitario_sorvanha",
            "ex_impressao_guia_transito_cumbrel",
            "ex_impressao_guia_transito_cumbrel_perudal",
            "ex_impressao_guia_transito_falquim",
            "ex_ImpressaoGuiaTransitoCumbrelQuebral",
            "ex_impressao_guia_transito_quebral",
            "ex_impressao_guia_transito_gelmonte",
            "ex_impressaoGuiaTransitoHexando",
            "ex_impressao_guia_transito_hexando_bormeira",
            "ex_impressao_guia_transito_pristano",
            "ex_impressao_certificado_sanitario_tenquara",
            "ex_impressao_certificado_sanitario_avulso_dumarel",
            "ex_impressao_certificado_sanitario_kavori",
            "ex_impressao_guia_transito_tenquara",
            "ex_impressao_guia_transito_avulso_dumarel",
            "ex_impressao_guia_transito_kavori",
            "ex_impressao_certificado_sanitario_lorvento",
            "ex_impressao_certificado_sanitario_lorventonorte",
            "ex_impressao_certificado_sanitario_mirandel",
            "ex_impressao_certificado_sanitario_astomar",
            "ex_impressao_certificado_sanitario_ferlanda",
            "ex_impressao_guia_transito_lorvento",
        }},
        {"libVentrel_2.so", {
            "DBSync",
            "LibExit",
            "ex_impressao_certificado_sanitario_quelvar",
            "ex_impressao_certificado_sanitario_dumarel",
            "ex_impressao_certificado_sanitario_kavori",
            "ex_impressao_certificado_sanitario_cumbrel",
            "ex_impressao_certificado_sanitario_cumbrel_perudal",
            "ex_impressao_certificado_sanitario_selvono",
            "ex_impressao_certificado_sanitario_pristano",
            "ex_impressao_certificado_sanitario_cumbrel_rosteiro",
            "ex_ImpressaoCertificadoSanitarioCumbrelQuebral",
            "ex_impressao_certificado_sanitario_sorvanha",
            "ex_impressao_certificado_sanitario_murivel",
            "ex_impressao_certificado_sanitario_lorvento",
            "ex_impressao_certificado_sanitario_avulso_mirandel",
            "ex_impressao_certificado_sanitario_lorventonorte",
            "ex_impressao_certificado_sanitario_mirandel",
            "ex_ImpressaoGuiaTransitoQuelvar",
            "ex_impressao_guia_transito_dumarel",
            "ex_impressao_guia_transito_kavori",
            "ex_ImpressaoGuiaTransitoHexando",
            "ex_impressao_guia_transito_hexando_bormeira",
            "ex_impressao_guia_transito_quebral",
            "ex_impressao_guia_transito_pristano",
            "ex_impressao_guia_transito_selvono",
            "ex_impressao_certificado_sanitario_astomar",
            "ex_impressao_certificado_sanitario_astomar_para",
            "ex_impressao_certificado_sanitario_ferlanda",
            "ex_impressao_guia_transito_gelmonte",
            "ex_impressao_guia_transito_astomar",
            "ex_impressao_guia_transito_astomar_para",
            "ex_impressao_guia_transito_varnique",
            "ex_impressao_guia_transito_cumbrel",
            "ex_impressao_guia_transito_cumbrel_perudal",
            "ex_ImpressaoGuiaTransitoCumbrelQuebral",
            "ex_impressao_guia_transito_falquim",
            "ex_impressao_guia_transito_lorvento",
            "ex_impressao_guia_transito_lorventonorte",
            "ex_impressao_guia_transito_mirandelbeef",
            "ex_impressao_guia_transito_avulso_mirandel",
            "Ex_F_OrdemVendaExportacao",
            "Ex_F_ParametroExportacao",
        }},
        {"libVentrel.so", {
            "DBSyncXE",
            "SetEmpresa",
            "LibExit",
            "Ex_F_ApuracaoRegistroTransacaoCommodities",
        }},
    };
    // The table is a function-local static, built on the first call and kept until the program
    // ends, so the returned reference stays valid while a test iterates over it.
    return table;
}

// The folder is fixed when the test is compiled: TARVO_BINARY_DIR has to be defined as a quoted
// string literal, because it is joined to "/bin" as adjacent literals. The test therefore loads
// from that build tree whatever the current working directory is.
QString BuiltFolder() { return QStringLiteral(TARVO_BINARY_DIR "/bin"); }

// Checks each row twice: first the whole export list against the table, then every single name by
// binding it, since a name that is listed has not yet been shown to resolve.
TEST(LibraryExports, EachLibraryExportsExactlyItsTable) {
    for (const auto& expected : Expected()) {
        // A fresh object for each row, so names are looked up in the library under test. This
        // matters because rows share names: LibExit is in all three and DBSync in two. A library
        // that cannot be loaded throws here, which fails the test and leaves the later rows
        // unchecked.
        host::Library library(BuiltFolder(), QString::fromLatin1(expected.file));
        // Sorting needs a copy, as the row is const and belongs to the shared table.
        QStringList want = expected.names;
        // Exports() has to return its names in this same case-sensitive order, where capitals come
        // before small letters. For libVentrel.so the order becomes DBSyncXE,
        // Ex_F_ApuracaoRegistroTransacaoCommodities, LibExit, SetEmpresa.
        want.sort();
        // The lists are compared element by element, length included, so a name entered twice in
        // the table does not match an export reported once. A mismatch is recorded without
        // stopping, and the names below are still bound.
        EXPECT_EQ(library.Exports(), want) << expected.file;
        // Symbol() reports an unknown name by throwing LoadError, as the next test shows, so a
        // missing export ends this test at that name; the null check covers a lookup that returns
        // without throwing.
        for (const QString& name : want) EXPECT_NE(library.Symbol(name), nullptr) << expected.file << ' ' << name.toStdString();
    }
}

// Covers both ways binding can fail, a file that is not there and a name the library does not
// export. Each must raise a LoadError with its own exit code and with the missing name in its
// text.
TEST(LibraryExports, MissingLibraryAndExportAreNamed) {
    try {
        host::Library missing(BuiltFolder(), QStringLiteral("libNoSuch.so"));
        // FAIL() returns from the test instead of throwing, so the catch below does not swallow it
        // and the export half is skipped. An exception of another type is not caught here either
        // and fails the test.
        FAIL() << "loaded a library that does not exist";
    } catch (const host::LoadError& e) {
        EXPECT_EQ(e.ExitCode(), host::kExitMissingLibrary);
        // Only the name is searched for, so the rest of the message can be reworded freely.
        EXPECT_NE(std::string(e.what()).find("libNoSuch.so"), std::string::npos);
    }
    // Loaded outside the try block on purpose: if this library itself failed to load, its
    // LoadError would escape and fail the test instead of being taken for the missing export
    // expected below.
    host::Library library(BuiltFolder(), QStringLiteral("libVentrel_3.so"));
    try {
        // The result is not used; the call is made only for the exception it has to throw.
        library.Symbol(QStringLiteral("ex_nothing_here"));
        FAIL() << "bound an export that does not exist";
    } catch (const host::LoadError& e) {
        EXPECT_EQ(e.ExitCode(), host::kExitMissingExport);
        EXPECT_NE(std::string(e.what()).find("ex_nothing_here"), std::string::npos);
    }
}

}  // namespace
