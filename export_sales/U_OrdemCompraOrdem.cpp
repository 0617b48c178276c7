/*
 * Keeps the purchase orders of an export order in a grid tab and runs the three commands below it.
 * The constructor binds the buttons and gives the list query its SQL, whose situation column is a
 * CASE built from the rule table. Each command first has the form save the order, then either
 * opens the direct purchase-order screen or changes the tie in the database, and at the end reads
 * the list again, also when it failed. The form's own queries are the shared state: the list row
 * in focus picks the purchase order, and the main table gives the sales order's id.
 */
#include "export_sales/U_OrdemCompraOrdem.h"

#include <memory>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "purchasing/U_OrdemCompraDireta.h"

namespace U_OrdemCompraOrdem {

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

// Items of the purchase order, and those received less than ordered.
#define ITENS "SELECT 1 FROM TARVO_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA " \
              "AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA"
// Nulls count as 0 on both sides: an item with 10 ordered and 4 received is pending, one with both
// quantities empty is not (0 < 0). The text ends inside a WHERE, so more conditions can be added
// with AND, and the query around it must call the purchase order O.
#define PENDENTES ITENS " AND NVL(I.QUANTIDADE_RECEBIDA, 0) < NVL(I.QUANTIDADE, 0)"
#define ENTREGA "EXISTS (SELECT 1 FROM TARVO_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA " \
                "AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)"

// The rules become WHEN branches in table order, and Oracle takes the first that holds, so that
// order is the priority. The texts go between single quotes as they are, so a text with an
// apostrophe would break the statement.
QStringList ColunasSituacao() {
    QStringList linhas{QStringLiteral("       CASE")};
    for (const RegraSituacao& r : RegrasSituacao())
        linhas << QStringLiteral("         WHEN %1 THEN '%2'").arg(L(r.condicao), L(r.texto));
    linhas << QStringLiteral("         ELSE '%1' END SITUACAO_COMPRA").arg(L(kSemRegra));
    return linhas;
}

// Titles pass through UTF-8 because they carry accents, while field names are plain ASCII. The
// column is read-only: the grid shows purchase orders and the commands change them.
ui::ColumnDescription Coluna(const char* campo, const char* titulo, int largura, const char* formato = "") {
    return {.field = QString::fromLatin1(campo), .title = L(titulo), .width = largura, .format = L(formato),
            .readOnly = true};
}

// The name must be the one the constructor looks for, since a button it can't find stays without
// an action.
ui::ComponentDescription Comando(const char* nome, const char* legenda) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Button, .parent = QStringLiteral("pnlBotoesOrdemCompra"),
            .caption = L(legenda)};
}

const char* const kValor = "###,###,##0.00";

// The panel stands before the three buttons that name it as parent, and ComOrdemCompra copies the
// entries in this order.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "grdOrdemCompra", .kind = ui::Kind::DBGrid, .parent = "TabOrdemCompra", .source = "DS_OrdemCompra",
         .columns = {Coluna("ANO_ORDEM_COMPRA", "Ano", 5), Coluna("NUMERO_ORDEM_COMPRA", "Número", 8),
                     Coluna("NUMERO_ORDEM", "Documento", 12),
                     {.field = "REDESPACHO", .title = "Redespacho", .width = 6, .editor = ui::ColumnEditor::Check,
                      .readOnly = true},
                     Coluna("DATA_EMISSAO", "Emissão", 12), Coluna("USUARIO_CRIACAO", "Usuário", 12),
                     Coluna("SITUACAO_COMPRA", "Situação", 22), Coluna("PREVISAO_ENTREGA", "Previsão Entrega", 12),
                     Coluna("LOCAL_ENTREGA", "Local Entrega", 25), Coluna("FRETE", "Frete", 12, kValor),
                     Coluna("VALOR_TOTAL", "Valor Total", 14, kValor)},
         .stretch = true, .lines = 8},
        {.name = "pnlBotoesOrdemCompra", .kind = ui::Kind::Panel, .parent = "TabOrdemCompra",
         .arrange = ui::Arrange::Row},
        Comando("b_IncluirOrdemCompra", "Incluir Ordem Compra"),
        Comando("b_AlteraOrdemCompra", "Altera Ordem Compra"),
        Comando("B_ExcluirOrdemCompra", "Exclui Ordem Compra"),
    };
    return t;
}

// Gives a reference, so there is no null to test, unlike FindField in InformaOrdemCompra.
db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

// Reads the same as the text of rule 9, so the grid shows both cases alike.
const char* const kSemRegra = "Baixadas";

// Later rules rely on the earlier ones having failed. A sent order still open, with 10 ordered and
// 4 received, fails 9 and 8 and gets 7 if it has a delivery row; without one, a forecast of
// yesterday gives 6 and a forecast of today gives 5, since TRUNC(SYSDATE) is today's midnight.
// Once DATA_BAIXA is set, the same order stops at 8, or at 9 if some item received nothing.
const std::vector<RegraSituacao>& RegrasSituacao() {
    static const std::vector<RegraSituacao> regras = {
        {9, "O.DATA_BAIXA IS NOT NULL AND O.ENVIADA = 1 AND EXISTS (" ITENS " AND NVL(I.QUANTIDADE_RECEBIDA, 0) = 0)",
         "Baixadas"},
        {8, "O.ENVIADA = 1 AND (O.DATA_BAIXA IS NOT NULL OR NOT EXISTS (" PENDENTES "))", "Recebimento Integral"},
        {7, "O.DATA_BAIXA IS NULL AND O.ENVIADA = 1 AND EXISTS (" PENDENTES ") AND " ENTREGA, "Recebimento Parcial"},
        {6, "O.ENVIADA = 1 AND O.PREVISAO_ENTREGA < TRUNC(SYSDATE) AND NOT " ENTREGA, "Recebimento em Atraso"},
        {5, "O.ENVIADA = 1 AND O.PREVISAO_ENTREGA >= TRUNC(SYSDATE) AND NOT " ENTREGA, "Aguardando Recebimento"},
        {4, "O.APROVADO = 'N'", "Reprovado"},
        {3, "O.APROVADO = 'S' AND NVL(O.ENVIADA, 0) <> 1", "Aprovado"},
        {2, "O.WORKFLOW = 1 AND O.APROVADO IS NULL", "Liberado Aprovação"},
        {1, "NVL(O.WORKFLOW, 0) <> 1 AND EXISTS (SELECT 1 FROM TARVO_MAT.PROCESSO_COMPRA P "
            "WHERE P.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND P.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)",
         "Pendente"},
    };
    return regras;
}

// The joins are outer, so a purchase order without supplier, currency, carrier or delivery place
// still shows, with those columns empty. One without a category takes the code and description of
// category 2.
QStringList SqlOrdemCompra() {
    QStringList sql = {
        "SELECT O.SEQUENCIAL_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_CRIACAO,",
        "       O.DATA_EMISSAO, O.DATA_FATURAMENTO, O.USUARIO_CRIACAO, O.PREVISAO_ENTREGA, O.CODIGO_EMPRESA, O.DIRETA,",
        "       O.OBSERVACAO, O.CODIGO_FORNECEDOR, O.ID_CATEGORIA_COMPRA_DIRETA, O.CODIGO_INDICE,",
        "       O.SEQUENCIAL_LOCAL_ENTREGA, O.SEQUENCIAL_TRANSPORTADORA, O.FRETE, O.VALOR_TOTAL, O.ENVIADA,",
        "       O.TIPO_FRETE, O.DESCONTO, O.DESCONTO2, O.APROVADO, O.DATA_BAIXA, O.ACRESCIMOS, O.IPI, O.WORKFLOW,",
        "       O.PRAZO_ENTREGA, O.ID_CONDICAO_PAGAMENTO_COMPRA, O.ID_ORDEM_VENDA, O.ORIGEM,",
        "       DECODE(O.ORIGEM, 'O', 'Ordem Venda', 'Cadastro') ORIGEM_DESCRICAO,",
        "       NVL(O.TIPO_ACRESCIMO, 'P') TIPO_ACRESCIMO, NVL(O.TIPO_DESCONTO, 'P') TIPO_DESCONTO, 0 REDESPACHO,",
        "       TRIM(F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR, C.CODIGO CODIGO_CATEGORIA,",
        "       C.DESCRICAO DESCRICAO_CATEGORIA, C.APLICACAO, C.SOLICITA_JUSTIFICATIVA,",
        "       I.DESCRICAO DESCRICAO_MOEDA, I.CIFRA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,",
        "       L.DESCRICAO_LOCAL LOCAL_ENTREGA, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,",
        "       O.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO_EMPRESA,",
        "       '(' || I.CIFRA || ') ' || I.DESCRICAO DESCRICAO_MOEDA_CIFRA,"};
    // The CASE is the last column: the line before it ends in a comma and the CASE must not. Its
    // conditions use the alias O given in the FROM that follows.
    sql << ColunasSituacao();
    sql << QStringList{
        "  FROM TARVO_MAT.ORDEM_COMPRA O, TARVO_MAT.FORNECEDOR F, TARVO_MAT.CATEGORIA_COMPRA_DIRETA C,",
        "       TARVO_FIN.INDICE I, TARVO_FIS.EMPRESA E, TARVO_MAT.LOCAL_ENTREGA L, TARVO_VEN.TRANSPORTADORA T",
        " WHERE F.CODIGO_FORNECEDOR(+) = O.CODIGO_FORNECEDOR",
        "   AND C.ID_CATEGORIA_COMPRA_DIRETA(+) = NVL(O.ID_CATEGORIA_COMPRA_DIRETA, 2)",
        "   AND I.CODIGO_INDICE(+) = O.CODIGO_INDICE",
        "   AND E.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA",
        "   AND L.SEQUENCIAL_LOCAL_ENTREGA(+) = O.SEQUENCIAL_LOCAL_ENTREGA",
        "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = O.SEQUENCIAL_TRANSPORTADORA",
        "   AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA",
        " ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC"};
    return sql;
}

// The supplier join is an inner one, so a purchase order without a registered supplier is not
// offered; postal code and city may be missing. The caller asks for column 10 by position, so a
// column put in before it changes what gets tied.
QString SqlPesquisaVinculo() {
    return QStringLiteral(
        "SELECT OC.ANO_ORDEM_COMPRA \"Ano\", OC.NUMERO_ORDEM_COMPRA \"Número O.C\", OC.DATA_EMISSAO \"Data Emissão\",\n"
        "       OC.CODIGO_FORNECEDOR \"Fornecedor\", F.RAZAO_SOCIAL \"Razão Social\", CID.DESCRICAO \"Cidade\",\n"
        "       CID.UF \"UF\", OC.PREVISAO_ENTREGA \"Data Entrega\", OC.VALOR_TOTAL \"Valor Total\",\n"
        "       OC.NUMERO_ORDEM \"Número Ordem\"\n"
        "  FROM TARVO_MAT.ORDEM_COMPRA OC, TARVO_MAT.FORNECEDOR F, TARVO_FIN.CEP CEP, TARVO_FIN.CIDADE CID\n"
        " WHERE F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
        "   AND CEP.CEP(+) = F.CEP\n"
        "   AND CID.ID_CIDADE(+) = CEP.CODIGO_CIDADE\n"
        "   AND OC.ID_ORDEM_VENDA IS NULL\n"
        " ORDER BY OC.DATA_EMISSAO DESC");
}

ui::FormTable ComOrdemCompra(const ui::FormTable& tabela) {
    ui::FormTable t = tabela;
    auto aba = std::find_if(t.begin(), t.end(), [](const ui::ComponentDescription& d) {
        return d.name == u"TabOrdemCompra";
    });
    // A table without the tab comes back unchanged.
    if (aba == t.end()) return t;
    // The tab is a grid above its command row, not a page of fields.
    aba->arrange = ui::Arrange::Column;
    // The tab's entry is changed before this line because the insert may invalidate aba. Both ends
    // of the range come from the one static table.
    t.insert(aba + 1, Componentes().begin(), Componentes().end());
    return t;
}

// Writing null is what unties: the row then meets the ID_ORDEM_VENDA IS NULL test of
// SqlPesquisaVinculo and is offered again.
void VinculaOrdemCompra(const QString& numeroOrdem, const db::Value& idOrdem) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_VinculaOrdemCompra"));
    q.SQL().SetText(QStringLiteral("UPDATE TARVO_MAT.ORDEM_COMPRA SET ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
                                   "WHERE NUMERO_ORDEM = :NUMERO_ORDEM"));
    q.ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(idOrdem);
    q.ParamByName(QStringLiteral("NUMERO_ORDEM")).SetValue(numeroOrdem);
    q.ExecSQL();
}

TOrdemCompraOrdem::TOrdemCompraOrdem(TF_OrdemVendaExportacaoDetalhe& form) : f_(form) {
    // Returns the button, or null when the form has none by that name. The handler holds this, so
    // the object must live as long as the buttons can be clicked.
    auto liga = [&](const char* nome, void (TOrdemCompraOrdem::*acao)()) {
        auto* b = f_.findChild<ui::Button*>(QString::fromLatin1(nome));
        if (b) b->OnClick = [this, b, acao](QObject*) {
            if (b->Enabled()) (this->*acao)();
        };
        return b;
    };
    auto* altera = liga("b_AlteraOrdemCompra", &TOrdemCompraOrdem::b_AlteraOrdemCompraClick);
    liga("b_IncluirOrdemCompra", &TOrdemCompraOrdem::b_IncluirOrdemCompraClick);
    liga("B_ExcluirOrdemCompra", &TOrdemCompraOrdem::B_ExcluirOrdemCompraClick);
    // The double click goes through the change button, so it does nothing while that button is
    // disabled.
    if (auto* grade = f_.findChild<ui::DBGrid*>(QStringLiteral("grdOrdemCompra")))
        grade->OnDblClick = [altera](QObject*) {
            if (altera) altera->Click();
        };
    // Only the text is set here; Reabre fills the parameter and opens the query.
    f_.Q_OrdemCompra->SQL().Assign(SqlOrdemCompra());
}

// A closed or empty parameter query, a missing column and a value other than 1 all answer false,
// which sends the commands to the purchase-order screen.
bool TOrdemCompraOrdem::InformaOrdemCompra() const {
    db::Query& p = *f_.Q_ParametroExportacao;
    if (!p.Active() || p.IsEmpty()) return false;
    db::Field* c = p.FindField(QStringLiteral("INFORMAR_ORDEM_COMPRA"));
    return c && c->AsInteger() == 1;
}

bool TOrdemCompraOrdem::PrimeiroPasso(bool precisaLinha) {
    db::Query& lista = *f_.Q_OrdemCompra;
    // Tested before the save, so a command without a row to act on leaves the order untouched.
    if (precisaLinha && (!lista.Active() || lista.IsEmpty())) return false;
    f_.GravaOrdemEmEdicao();
    return true;
}

// The id is read from the main table at each call, after PrimeiroPasso has had the order saved,
// and not kept from an earlier opening.
void TOrdemCompraOrdem::Reabre() {
    db::Query& lista = *f_.Q_OrdemCompra;
    lista.Close();
    lista.ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(Campo(*f_.MainTable, "ID_ORDEM_VENDA").Value());
    lista.Open();
}

void TOrdemCompraOrdem::AbreTelaOrdemCompra(Acao acao) {
    // The purchase order in focus in the tab, kept before the order is saved.
    db::Query& lista = *f_.Q_OrdemCompra;
    // With an empty list both keys stay null; only the create command gets this far in that case,
    // and it doesn't use them.
    const bool comLinha = lista.Active() && !lista.IsEmpty();
    const db::Value ano = comLinha ? Campo(lista, "ANO_ORDEM_COMPRA").Value() : db::Value();
    const db::Value numero = comLinha ? Campo(lista, "NUMERO_ORDEM_COMPRA").Value() : db::Value();
    const db::Database& base = U_DataModule_Library::DataModule_Library->Database1;
    // The host's password goes straight into the screen's connection parameters.
    std::unique_ptr<U_OrdemCompraDireta::TF_OrdemCompraDireta> tela(new U_OrdemCompraDireta::TF_OrdemCompraDireta(
        &f_, base.ParamValue(QStringLiteral("SERVER NAME")), base.ParamValue(QStringLiteral("USER NAME")),
        base.ParamValue(QStringLiteral("PASSWORD")), base.ParamValue(QStringLiteral("DEFAULT COMPANY"))));
    // The global pointer names the new screen only during this call. Restaura is declared after
    // tela and so destroyed before it: on a return or an exception the old pointer is back before
    // the screen is deleted.
    U_OrdemCompraDireta::TF_OrdemCompraDireta* anterior = U_OrdemCompraDireta::F_OrdemCompraDireta;
    U_OrdemCompraDireta::F_OrdemCompraDireta = tela.get();
    struct Restaura {
        U_OrdemCompraDireta::TF_OrdemCompraDireta* anterior;
        ~Restaura() { U_OrdemCompraDireta::F_OrdemCompraDireta = anterior; }
    } restaura{anterior};
    // 'O' is the origin the list's DECODE shows as "Ordem Venda"; other values show as "Cadastro".
    tela->OrigemOrdemCompra = QStringLiteral("O");
    tela->IdOrdemVenda = Campo(*f_.MainTable, "ID_ORDEM_VENDA").AsFloat();
    tela->vCodEmpresa = Campo(*f_.MainTable, "CODIGO_EMPRESA").AsInteger();
    tela->FormShow(tela.get());
    db::Query& ordens = *tela->MainTable;
    // Creating needs no current row, so it leaves before the Locate. For the other two, a purchase
    // order the screen doesn't find ends the call without a message.
    if (acao == Acao::Incluir) {
        tela->F_OrdemCompraDiretaDetalhe->NovoRegistro(ordens);
        return;
    }
    // Change and delete act on the purchase order in focus in the tab, never on
    // another one the screen happens to be on.
    if (!ordens.Locate(QStringLiteral("ANO_ORDEM_COMPRA;NUMERO_ORDEM_COMPRA"), {ano, numero})) return;
    if (acao == Acao::Alterar)
        tela->F_OrdemCompraDiretaDetalhe->AlteraRegistro(ordens);
    else
        tela->F_OrdemCompraDiretaDetalhe->ExcluiRegistro(ordens, true, 0);
}

// The result of PrimeiroPasso can be ignored: with false it doesn't ask for a row and can only
// return true.
void TOrdemCompraOrdem::b_IncluirOrdemCompraClick() {
    PrimeiroPasso(false);
    try {
        if (!InformaOrdemCompra()) {
            AbreTelaOrdemCompra(Acao::Incluir);
        } else {
            const db::Value escolhida = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
                SqlPesquisaVinculo(), 10, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
            // A null choice ties nothing. Otherwise the value is the document number from column
            // 10, which is the key VinculaOrdemCompra updates by.
            if (!escolhida.IsNull()) VinculaOrdemCompra(escolhida.AsString(), Campo(*f_.MainTable, "ID_ORDEM_VENDA").Value());
        }
    } catch (...) {
        // The list is read again before the error goes on, so the grid shows what the database
        // holds. Should Reabre itself throw here, its error replaces the first one.
        Reabre();
        throw;
    }
    Reabre();
}

// Doesn't ask InformaOrdemCompra: a purchase order that was tied rather than created here is also
// changed through the screen.
void TOrdemCompraOrdem::b_AlteraOrdemCompraClick() {
    if (!PrimeiroPasso(true)) return;
    try {
        AbreTelaOrdemCompra(Acao::Alterar);
    } catch (...) {
        Reabre();
        throw;
    }
    Reabre();
}

// Where purchase orders are entered elsewhere, this only unties and the purchase order itself
// stays; otherwise the screen deletes it.
void TOrdemCompraOrdem::B_ExcluirOrdemCompraClick() {
    if (!PrimeiroPasso(true)) return;
    try {
        if (InformaOrdemCompra())
            VinculaOrdemCompra(Campo(*f_.Q_OrdemCompra, "NUMERO_ORDEM").AsString(), db::Value());
        else
            AbreTelaOrdemCompra(Acao::Excluir);
    } catch (...) {
        Reabre();
        throw;
    }
    Reabre();
}

}  // namespace U_OrdemCompraOrdem
