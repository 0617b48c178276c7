#include "U_Formulario_Cumbrel_Continuo.h"

#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TExtenso.h"

namespace U_Formulario_Cumbrel_Continuo {

namespace {

using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

const QString kATransportar = QStringLiteral("A TRANSPORTAR....");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE....");
const QString kFreteCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");
constexpr int kColunaTransporte = 10;
constexpr int kColunaFrete = 11;
constexpr int kColunaExtenso = 17;
constexpr int kLinhaExtenso = 80;  // characters of the amount in words to a line

QString Nome(const char* campo) { return QString::fromLatin1(campo); }

// The company of the screen's current invoice and its state; an invoice whose
// company is not registered gives company 0 and no state, and prints here.
struct Empresa {
    double codigo = 0;
    QString uf;
};

Empresa EmpresaDaNota(hostabi::TF_Nota_Faturada& tela) {
    const db::DataSet& atual = tela.Q_Nota_Fiscal();
    if (!atual.Active() || atual.IsEmpty()) return {};
    db::Query empresa(U_Impressao_Nota_Saida::Data_Base());
    empresa.SQL().Assign({
        QStringLiteral(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf"),
        QStringLiteral("   FROM tarvo_mat.nota_saida ns, tarvo_fis.empresa e"),
        QStringLiteral("  WHERE ns.sequencial_nota_saida = :nota_saida"),
        QStringLiteral("    AND e.codigo_empresa = ns.codigo_empresa"),
    });
    empresa.ParamByName(Nome("nota_saida")).SetValue(atual.FieldByName(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    empresa.Open();
    if (empresa.IsEmpty()) return {};
    return {empresa.FieldByName(Nome("codigo_empresa")).AsFloat(), empresa.FieldByName(Nome("uf")).AsString()};
}

// The header of every page; the item area starts under it with an empty count.
void ImprimeCabecalho(Corrida& c, const Formulario& f) {
    c.Imprime(f.folha.cabecalho);
    c.linha = f.folha.itens.linhaAntes;
    c.linhasItens = 0;
}

// A page never holds more counted item lines than the form's limit: the line that
// would pass it becomes the carry-over line of this page, and the line it was
// meant for moves under the carry-over line of the next page, which counts both
// ("DE TRANSPORTE" and itself) as its first two lines.
void VerificaQuebraPagina(Corrida& c, const Formulario& f) {
    if (c.linhasItens <= f.limitePagina) return;
    c.rd.Imp(c.linha, kColunaTransporte, U_Transporte::Transporte(kATransportar, c.totalCorrente));
    U_Transporte::PreencheQuadros(c.rd, f.mascaras);
    c.rd.NovaPagina();
    ImprimeCabecalho(c, f);
    ++c.linha;
    c.rd.Imp(c.linha, kColunaTransporte, U_Transporte::Transporte(kDeTransporte, c.totalCorrente));
    c.linhasItens = 2;
    ++c.linha;
}

// The amount in words in lines of 80 characters from the line after
// `linhaAntes`, as many as it takes; the work field is used up as it prints.
void ImprimeExtenso(Corrida& c, int linhaAntes) {
    text::TExtenso& extenso = c.tela.Extenso1();
    extenso.SetValue(c.Campo(Nome("valor_total")).AsFloat());
    c.tela.Extenso = extenso.Text().toUpper();
    c.linha = linhaAntes;
    while (!c.tela.Extenso.trimmed().isEmpty()) {
        ++c.linha;
        c.rd.Imp(c.linha, kColunaExtenso, Rotinas::RetiraCaracteresEspeciais(c.tela.Extenso.left(kLinhaExtenso)));
        c.tela.Extenso.remove(0, kLinhaExtenso);
    }
}

// Observation rows joined into one line each and cut into pieces, every piece a
// counted line of the item area, with no limit of pieces.
void ImprimeObservacoes(Corrida& c, const Formulario& f) {
    db::Query& observacao = U_Formulario_Cumbrel::AbreObservacoes(c);
    if (f.linhaAntesObservacoes) ++c.linha;
    const int peca = f.folha.itens.pecaObservacao;
    for (observacao.First(); !observacao.Eof(); observacao.Next()) {
        QString resto = U_TARVO::JuntaLinhas(observacao.FieldByName(Nome("OBSERVACAO")).AsString());
        while (!resto.trimmed().isEmpty()) {
            c.AvancaLinhaItem();
            c.rd.Imp(c.linha, f.colunaObservacao, resto.left(peca));
            resto.remove(0, peca);
        }
    }
}

// In MS the freight line states the freight's ICMS: base, value at the rate of
// the items of the invoice's freight type, and that rate.
void ImprimeFreteMs(Corrida& c, const db::Query& frete) {
    const double aliquota = frete.FieldByName(Nome("ALIQUOTA_ICMS")).AsFloat();
    c.valores[Nome("@ICMS_FRETE")] = c.Campo(Nome("FRETE")).AsFloat() * aliquota / 100;
    c.valores[Nome("@ALIQUOTA_FRETE")] = aliquota;
    static const Tabela linha{
        // campo            linha col larg mascara         corte fonte prefixo
        {"",                  0,  11, 0, "",               0,  0, "Base Cálculo FRETE:"},
        {"FRETE",             0,  30, 9, "#,###,##0.00"},
        {"",                  0,  42, 0, "",               0,  0, "Valor ICMS Frete:"},
        {"@ICMS_FRETE",       0,  58, 9, "##,##0.00"},
        {"",                  0,  67, 0, "",               0,  0, " Aliq:"},
        {"@ALIQUOTA_FRETE",   0,  74, 0, "##0.00"},
    };
    c.Imprime(linha);
}

void ImprimeFrete(Corrida& c, const Formulario& f, const QString& ufEmpresa, const QString& tipoFrete) {
    if (f.frete == LinhaFrete::Nenhuma) return;
    const bool ms = f.frete == LinhaFrete::CifOuBaseMs && ufEmpresa == u"MS";
    const db::Query* frete = f.frete == LinhaFrete::CifOuBaseMs ? &U_Formulario_Cumbrel::AbreFrete(c, tipoFrete) : nullptr;
    const double valor = c.Campo(Nome("FRETE")).AsFloat();
    if (valor <= 0) return;
    c.AvancaLinhaItem();
    if (ms)
        ImprimeFreteMs(c, *frete);
    else
        c.rd.Imp(c.linha, kColunaFrete, kFreteCif + text::FormatFloat(Nome("#,###,##0.00"), valor));
}

}  // namespace

U_Formulario_Cumbrel::Itens ItensDaFirma(int linhaAntes) {
    using U_Posicoes::Quando;
    const char* const valor = "###,###,##0.00";
    return {
        .linhaAntes = linhaAntes,
        .produto = {
            // campo                    linha col larg mascara     corte fonte prefixo condicao
            {"CODIGO_PRODUTO",             0,   2,  7, "#######"},
            {"DESCRICAO",                  0,  14,  0, "",        40},
            {"QUANTIDADE",                 0,  61,  8, "00#.###",  0, 0, "", Quando::NaoZero},
            {"CODIGO_CLASSIFICACAO",       0,  71,  0, "",         5},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0,  79},
            {"CODIGO_UNIDADE_MEDIDA",      0,  89,  0, "",         3},
            {"PESO_LIQUIDO",               0, 100, 10, "#####.00", 0, 0, "", Quando::SemUnidadeFaturamento},
            {"QUANTIDADE",                 0, 100,  8, "00#.###",  0, 0, "", Quando::ComUnidadeFaturamento},
            {"VALOR_UNITARIO",             0, 120, 10, valor},
            {"TOTAL_ITEM",                 0, 140, 10, valor},
            {"ALIQUOTA_ICMS",              0, 153,  0, "#0.0",     0, 0, "", Quando::SemSuframa},
        },
        .descricao = {
            {"DESCRICAO",                  0,  14,  0, "",        50},
            {"TOTAL_ITEM",                 0, 140, 10, valor,      0, 0, "", Quando::Positivo},
        },
        .colunaTexto = 11,
        .descontoObservacao = {
            {"DESCONTO_SUFRAMA",           0, 140, 10, valor,      0, 0, "", Quando::NaoZero},
        },
        .pecaObservacao = 143,
    };
}

void Compoe(Corrida& c, const Formulario& f, const QString& ufEmpresa) {
    U_Formulario_Cumbrel::PreparaNota(c);
    ImprimeCabecalho(c, f);
    c.AtualizaTitulo();
    if (f.linhaExtenso > 0) ImprimeExtenso(c, f.linhaExtenso);
    c.linha = f.folha.linhaParcelas;
    U_Formulario_Cumbrel::ImprimeParcelas(c, f.folha);

    c.linha = f.folha.itens.linhaAntes;
    c.linhasItens = 0;
    c.totalCorrente = 0;
    c.quebraPagina = [&c, &f] { VerificaQuebraPagina(c, f); };
    const QString tipoFrete = U_Formulario_Cumbrel::ImprimeItens(c, f.folha.itens);
    ImprimeObservacoes(c, f);
    ImprimeFrete(c, f, ufEmpresa, tipoFrete);
    c.quebraPagina = nullptr;

    U_Formulario_Cumbrel::ImprimeUltimaPagina(c, f.folha, tipoFrete);
}

void Imprime(hostabi::TF_Nota_Faturada& tela, const Formulario& f) {
    const std::initializer_list<U_Impressao_Nota_Saida::Irma> irmas{
        {4, U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro},
        {5, U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno}};
    // Only the form with the MS freight line needs the company's state; it reads
    // it with the company, once for the whole run.
    QString ufEmpresa;
    if (f.frete == LinhaFrete::CifOuBaseMs) {
        const Empresa empresa = EmpresaDaNota(tela);
        ufEmpresa = empresa.uf;
        U_Impressao_Nota_Saida::DespachaEmpresa(tela, empresa.codigo, irmas);
    } else {
        U_Impressao_Nota_Saida::DespachaEmpresa(tela, irmas);
    }
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {88, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#7780"),
               .programaNaTrava = false,
               .compoe = [&f, ufEmpresa](Corrida& c) { Compoe(c, f, ufEmpresa); }});
}

}  // namespace U_Formulario_Cumbrel_Continuo
