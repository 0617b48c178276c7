/*
 * Composes a stand-alone invoice from a form description: Imprime hands the paper setup, the
 * adapted header statement and Compoe to Executa. Compoe prints the head, lets Area place the
 * items and change forms, then adds the notes, totals, carrier, taxes, additional text and foot.
 * The Corrida is the shared state: its linha is where the items are placed and where the notes may
 * follow on, and its valores feed the position tables. The items come before the closing blocks,
 * so that these land on the last form.
 */
#include "U_Formulario_Avulsa_Astomar.h"

#include "U_Formulario_Avulsa_Cumbrel.h"
#include "U_Layouts.h"
#include "U_Transporte.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Formulario_Avulsa_Astomar {

namespace {

using U_Impressao_Nota_Avulsa::Consulta;
using U_Impressao_Nota_Avulsa::Corrida;

// The family's items statement with the item's own unit and, as the form reads
// them, its kind or its IPI rate and amount under their own names.
Consulta ItensDoFormulario(Itens itens) {
    QStringList sql;
    for (const QString& linha : U_Impressao_Nota_Avulsa::kItens.sql) {
        if (linha.contains(u"NVL(P.CODIGO_UNIDADE_PESO")) {
            sql << QStringLiteral("    NS.CODIGO_UNIDADE_MEDIDA,");
            if (itens == Itens::ComTipo) sql << QStringLiteral("    NS.TIPO,");
        } else if (itens != Itens::ComTipo && linha == u"    NS.IPI_VALOR,") {
            continue;
        } else if (itens == Itens::AliquotaIpi && linha == u"    P.Classificacao_Fiscal") {
            // The matched line has no comma, as it ends the select list, so it is replaced by one
            // with a comma before the two added columns.
            sql << QStringLiteral("    P.Classificacao_Fiscal,") << QStringLiteral("    NS.IPI       ALIQUOTA_IPI,")
                << QStringLiteral("    NS.IPI_VALOR VALOR_IPI");
        } else {
            sql << linha;
        }
    }
    return {sql, U_Impressao_Nota_Avulsa::kItens.parametro};
}

// The ICMS notes; under the regime, a note of a group line marked for it only for
// a customer under it.
Consulta NotasIcms(bool regime) {
    Consulta notas = U_Impressao_Nota_Avulsa::kObservacoesIcms;
    if (!regime) return notas;
    // This line has to stay last, so it is lifted off and put back after the added condition.
    const QString fim = notas.sql.takeLast();
    notas.sql << QStringLiteral("   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND "
                                "(CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))")
              << QStringLiteral("          OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))") << fim;
    return notas;
}

QStringList Cabecalho(const Formulario& f) {
    QStringList sql = U_Impressao_Nota_Avulsa::Cabecalho({.programa = f.programa, .semEmpresaComSubstituicao = true});
    // The column goes right behind PONTO_REFERENCIA. The text must match that line exactly, blank
    // and comma included: indexOf gives -1 for a line not found, and the column would land at
    // index 0, ahead of the whole statement.
    if (f.regime) sql.insert(sql.indexOf(u" CLIENTE.PONTO_REFERENCIA,"_qs) + 1, QStringLiteral(" CLIENTE.REGIME_RICMS_DECRETO_49113, "));
    return sql;
}

const char* const kValor = "###,###,##0.00";

// The totals: the ICMS base and amount, two boxes the form leaves at 0, the
// products; the freight, one more 0, the expenses, the IPI and the invoice.
U_Posicoes::Tabela Totais(const int (&linhas)[2]) {
    U_Posicoes::Tabela tabela;
    const char* const campos[2][5] = {{"BASE_ICMS", "IMPOSTO_ICMS", "", "", "TOTAL_PRODUTOS"},
                                      {"FRETE", "", "DESPESAS_ACESSORIAS", "VALOR_TOTAL_IPI", "VALOR_TOTAL"}};
    const int colunas[5] = {12, 44, 80, 110, 138};
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 5; ++i) {
            // An empty field name marks a box fixed at zero: its text comes from the prefix and it
            // gets no mask.
            const bool zero = !*campos[l][i];
            tabela.push_back({.campo = campos[l][i], .linha = linhas[l], .coluna = colunas[i],
                              .mascara = zero ? "" : kValor, .prefixo = zero ? "0,00" : ""});
        }
    return tabela;
}

// What goes onto a form left behind. The star columns of the totals repeat those in Totais, so
// both lists must change together. Stars are a prefix with an empty field name; the invoice number
// is the one real field here.
U_Posicoes::Tabela Asteriscos(const Formulario& f) {
    const Caixas& k = f.caixas;
    U_Posicoes::Tabela tabela;
    const auto estrelas = [&tabela](int linha, int coluna, const char* texto) {
        tabela.push_back({.campo = "", .linha = linha, .coluna = coluna, .prefixo = texto});
    };
    for (int linha : f.linhasTotais)
        for (int coluna : {12, 44, 80, 110, 138}) estrelas(linha, coluna, "******");
    const char* const transportadora[] = {"****************", "**", "********", "********"};
    const char* const endereco[] = {"****************", "****************", "***", "*********"};
    const char* const volumes[] = {"***", "*****", "*******", "*******"};
    for (int i = 0; i < 4; ++i) {
        estrelas(k.transportadora, k.colunasTransportadora[i], transportadora[i]);
        estrelas(k.endereco, k.colunasEndereco[i], endereco[i]);
        estrelas(k.volumes, k.colunasVolumes[i], volumes[i]);
    }
    tabela.push_back({.campo = "NOTA_SAIDA", .linha = k.numero.linha, .coluna = k.numero.coluna, .mascara = "000000", .fonte = 8});
    return tabela;
}

QString Campo(const Corrida& c, const char* campo) { return c.Campo(QLatin1String(campo)).AsString(); }

// The item area of one invoice. A full form always breaks when a further line
// comes, however many forms the item rows alone gave.
class Area {
public:
    Area(Corrida& c, const Formulario& f, int linhas)
        : c_(c), f_(f), asteriscos_(Asteriscos(f)),
          paginas_(c.rd,
                   {.limite = f.capacidade, .linhaAntes = f.linhaContinua, .colunaATransportar = 28,
                    .colunaDeTransporte = 10, .soTotalPositivo = true, .esperaTotal = true, .quebraNaUltima = false},
                   linhas, c.linha) {
        // The callback captures this, so an Area must not be copied or moved: the copy's callback
        // would still work on the first object. The stars belong to the old form and therefore
        // come before NovaPagina.
        paginas_.continua = [this] {
            c_.Imprime(asteriscos_);
            c_.rd.NovaPagina();
            // Emptying the first key and filling the second, before the head prints, moves the
            // district to its place for further forms.
            c_.valores[QStringLiteral("@BAIRRO_PRIMEIRA")] = db::Value();
            c_.valores[QStringLiteral("@BAIRRO_SEGUINTES")] = c_.Campo(QStringLiteral("BAIRRO_CLIENTE"));
            c_.Imprime(f_.cabecalho);
        };
        c.linha = f.primeiraLinha;
    }

    // After an item and before each further description line.
    void Avanca() {
        if (paginas_.Cheia()) paginas_.Quebra();
        paginas_.ProximaLinha();
    }

    void Item(const db::Query& item) {
        ++paginas_.contagem;
        // The code is right-aligned in 7 characters: 123 prints after four blanks, and a longer
        // code is not cut.
        U_Posicoes::Escreve(c_.rd, c_.linha, f_.colunaCodigo,
                            QStringLiteral("%1").arg(item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), 7));
        const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(item);
        const bool valor = !f_.valorSoProduto || (item.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() != 0 &&
                                                  item.FieldByName(QStringLiteral("TIPO")).AsString() == u"P" &&
                                                  descricao.size() <= 200);
        if (valor) {
            U_Posicoes::Imprime(c_.rd, f_.valores, {&item, &c_.valores}, c_.linha);
            // Added before the further description lines, since one of them may break the form and
            // the carried amount then already includes this item.
            paginas_.total += item.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        }
        // A description of 90 characters takes lines of 40, 40 and 10 on a value line, if
        // maximoDescricao allows three, but a single line of 140 otherwise. Text beyond the last
        // allowed line is not printed.
        const int largura = valor ? 40 : 140;
        if (!descricao.isEmpty()) c_.rd.Imp(c_.linha, f_.colunaDescricao, descricao.left(largura));
        for (int k = 1; k < f_.maximoDescricao && descricao.size() > k * largura; ++k) {
            ++paginas_.contagem;
            // The count given to paginas_ at the start covers item rows alone, so each further
            // description line is added before Avanca asks whether the form is full.
            paginas_.ContaMaisUma();
            Avanca();
            c_.rd.Imp(c_.linha, f_.colunaDescricao, descricao.mid(k * largura, largura));
        }
        Avanca();
    }

private:
    Corrida& c_;
    const Formulario& f_;
    const U_Posicoes::Tabela asteriscos_;
    U_Transporte::Paginas paginas_;
};

// The item rows, counted before the first is placed.
void ImprimeItens(Corrida& c, const Formulario& f) {
    const Consulta consulta = ItensDoFormulario(f.itens);
    db::Query itens(U_Impressao_Nota_Avulsa::Data_Base());
    QStringList sql = consulta.sql;
    sql[0] = U_Impressao_Nota_Avulsa::ComTag(sql[0], c.programa);
    itens.SQL().Assign(sql);
    itens.ParamByName(QLatin1String(consulta.parametro)).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    itens.Open();
    Area area(c, f, itens.RecordCount());
    for (itens.First(); !itens.Eof(); itens.Next()) area.Item(itens);
}

// Each note in pieces of 139, 159 and 152 characters, a line each.
void ImprimeNotas(Corrida& c, const Formulario& f) {
    // Relies on c.linha as the items left it: with notasAbaixoDosItens, 22 starts the notes on 23,
    // while 23 or more falls back to linhaNotas.
    int linha = f.notasAbaixoDosItens && c.linha < 23 ? c.linha + 1 : f.linhaNotas;
    c.ParaCada(NotasIcms(f.regime), [&](const db::Query& nota, int) {
        linha += U_Posicoes::ImprimeFatias(c.rd, linha, nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(),
                                           {139, 159, 152}, {6, 6, 6});
    });
}

// The heading and a line a row; the line after the block, or the heading's line
// when there is no row.
int ImprimeTributacao(Corrida& c, const Formulario& f) {
    const int primeira = f.tributacao.linha + 1;
    // The rows print before their heading because only the returned line tells whether there were
    // any; an unchanged line means none, and the heading is left out.
    if (U_Formulario_Avulsa_Cumbrel::ImprimeTributacao(c, primeira, {2, 11, 24, 49, 66}) == primeira)
        return f.tributacao.linha;
    c.rd.Imp(f.tributacao.linha, f.tributacao.coluna,
             QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    return f.linhaAposTributacao;
}

// Pieces of 70 from `linha`, up to seven; the fifth to seventh only while the
// line they follow is below 57, where the classifications start.
void ImprimeAdicionais(Corrida& c, const Formulario& f, int linha) {
    const db::Value adicionais = c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS"));
    if (adicionais.IsNull()) return;
    const QString texto = U_TARVO::JuntaLinhas(adicionais.AsString());
    c.rd.Imp(linha, f.colunaAdicionais, texto.left(70));
    for (int k = 1; k < 7 && texto.size() > 70 * k; ++k) {
        // Here linha is the line of the previous piece and k = 4 is the fifth. A text of 300
        // characters starting at 53 has its fourth piece on 56, so the fifth goes on 57; starting
        // at 54, the fourth is on 57 and the last 20 characters are dropped.
        if (k >= 4 && linha >= 57) break;
        c.rd.Imp(++linha, f.colunaAdicionais, texto.mid(70 * k, 70));
    }
}

void Compoe(Corrida& c, const Formulario& f) {
    c.valores[QStringLiteral("@BAIRRO_PRIMEIRA")] = c.Campo(QStringLiteral("BAIRRO_CLIENTE"));
    c.Imprime(f.cabecalho);
    ImprimeItens(c, f);
    ImprimeNotas(c, f);
    const QStringList corpo = U_Impressao_Nota_Avulsa::Pedacos(Campo(c, "OBSERVACOES_CORPO"), 150, 2);
    for (int i = 0; i < corpo.size(); ++i) c.rd.Imp(f.corpo.linha + i, f.corpo.coluna, corpo[i]);
    c.Imprime(Totais(f.linhasTotais));
    c.Imprime(f.transportadora);
    // The taxes print first, as the argument, and the line they return is where the additional
    // text starts.
    ImprimeAdicionais(c, f, ImprimeTributacao(c, f));
    if (f.vencimentos) {
        const QString vencimentos = U_Layouts::LinhaVencimentos(c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                                                                c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(),
                                                                f.programa);
        c.rd.Imp(56, 5, vencimentos.left(60));
    }
    U_Formulario_Avulsa_Cumbrel::ImprimeClassificacoes(c, f.linhaClassificacoes, f.colunasClassificacoes);
    c.Imprime(f.rodape);
}

}  // namespace

// The compoe callback holds f by reference, so the caller's Formulario must outlive the run.
void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Formulario& f) {
    U_Impressao_Nota_Avulsa::Executa(tela, rd,
                                     {
                                         .pagina = {66, 166, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp},
                                         .programa = f.programa,
                                         .irmas = f.irmas,
                                         .dialogoImpressao = true,
                                         .setup = f.setup,
                                         .sqlCabecalho = Cabecalho(f),
                                         .compoe = [&f](Corrida& c) { Compoe(c, f); },
                                     });
}

}  // namespace U_Formulario_Avulsa_Astomar
