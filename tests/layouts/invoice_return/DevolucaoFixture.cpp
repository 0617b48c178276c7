/*
 * Seeds a database with the reference rows a return form needs, builds returns on top of them,
 * runs a print layout and reads back the text it placed. All record ids come from one counter, and
 * three maps lead from a return's id to its entry invoice, link row and first sold invoice. A
 * return must therefore exist before items, taxes or discounts are added to it, and its id must be
 * in the key list under key 0 before a layout that reads the list runs. The readers look at the
 * last document captured by the fixture's own session.
 */
#include "DevolucaoFixture.h"

#include <algorithm>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/sys/Abort.h"

namespace devolucaofixture {

namespace {

// Works on its own copy of the defaults and matches column names without regard to case. With a
// default TIPO_PESSOA of J, an override of E replaces the value in place, so the insert never
// names a column twice.
ColumnValues Com(ColumnValues padrao, const ColumnValues& dados) {
    for (const auto& [coluna, valor] : dados) {
        bool trocou = false;
        for (auto& [c, v] : padrao)
            if (c.compare(coluna, Qt::CaseInsensitive) == 0) v = valor, trocou = true;
        // A column without a default joins the list, so a later repeat of it in the overrides
        // replaces this value instead of adding a second entry.
        if (!trocou) padrao.emplace_back(coluna, valor);
    }
    return padrao;
}

}  // namespace

// The keys are inserted last because the statement uses the unquoted owner.table form and runs
// through the dialect set just before. An empty selection leaves the key list as it was.
void Conecta(db::Connection& conexao, const QString& arquivo, std::initializer_list<double> selecao) {
    conexao.Open(arquivo);
    host::dbpackages::RegisterAll(conexao);
    conexao.SetDialect(std::make_shared<oracle::OracleDialect>());
    for (double d : selecao) {
        db::Params chave;
        chave.Add(QStringLiteral("NUMERO"), d);
        conexao.Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)"), chave);
    }
}

// The output is declared after the screen and so is created after it. It can only be handed to the
// printer here in the body, once every member exists.
Sessao::Sessao(db::Connection& connection) : conexao(connection), tela(connection) {
    tela.RDprint().SetSaida(saida);
}

DevolucaoFixture::DevolucaoFixture() : db(std::make_shared<oracle::OracleDialect>()) {
    host::dbpackages::RegisterAll(db.Connection());
    // Companies 1 and 2 both start with a sequence of 100, the value to compare with after a run
    // that takes numbers.
    for (int empresa : {1, 2}) {
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", u"LORVENTO NORTE"}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", empresa}, {"SEQUENCIA_NOTA", 100}});
    }
    // Company 3 gets no sequence row, which gives a test the case of a company without numbering.
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"SEM NUMERACAO"}});
    db.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{"CALCULO_FATURAMENTO", u"METODO_A"}, {"CONTROLA_FORMULARIO", 1}});
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}});
    db.Insert(QStringLiteral("TARVO_MAT.NATUREZA_OPERACAO"),
              {{"CODIGO_NATUREZA_OPERACAO", u"1.202"}, {"NOME", u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
    db.Insert(QStringLiteral("TARVO_MAT.ESTADO"), {{"UF", u"MT"}, {"CODIGO_REGIAO_UF", 5}});
    db.Insert(QStringLiteral("TARVO_MAT.ESTADO"), {{"UF", u"EX"}, {"CODIGO_REGIAO_UF", 9}});
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 1}});
    // These destinations are the region codes of MT and EX above, so a client in either state
    // finds the 12 percent rate for group 1 and category 1.
    for (int destino : {5, 9})
        db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
                  {{"SEQUENCIAL_GRUPO_ICMS", 1}, {"DESTINO", destino}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                   {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"ALIQUOTA", 12.0}});
    db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
              {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", u"TRANSPORTES RIO VERDE"}, {"ENDERECO", u"RODOVIA BR 163"},
               {"NUMERO", u"KM 5"}, {"CIDADE", u"SINOP"}, {"UF", u"MT"}, {"CGC", u"99888777000166"},
               {"INSCRICAO_ESTADUAL", u"132000111"}, {"PLACA_VEICULO", u"QBE1A23"}});
    sessao = std::make_unique<Sessao>(db.Connection());
    // The library is reached through a global pointer to a member of this fixture, so the
    // destructor has to clear it before the member goes away.
    U_DataModule_Library::DataModule_Library = &dataModule;
    dataModule.Database1.Attach(db.Connection());
    escopoImpressao = std::make_unique<print::ScopedDialogs>(printDialogs);
}

DevolucaoFixture::~DevolucaoFixture() { U_DataModule_Library::DataModule_Library = nullptr; }

// One id serves as key of the entity, the client, the entry invoice and the return. For the first
// return it is 1001, which gives entity code 1 and entry invoice number 5001. The overrides reach
// the last three rows, while the entity row stays fixed.
double DevolucaoFixture::Devolucao(int empresa, const ColumnValues& entrada, const ColumnValues& cliente,
                                   const ColumnValues& devolucao) {
    const double chave = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", chave}, {"CODIGO_ENTIDADE", chave - 1000},
                                                     {"NOME", u"MERCADO BOA VISTA LTDA"}, {"UF", u"MT"},
                                                     {"CPF_CNPJ", u"11.222.333/0001-81"}});
    db.Insert(QStringLiteral("TARVO_FIN.CLIENTE"),
              Com({{"CODIGO_CLIENTE", chave}, {"ID_ENTIDADE", chave}, {"RAZAO_SOCIAL", u"MERCADO BOA VISTA LTDA"},
                   {"TIPO_PESSOA", u"J"}, {"CGC", u"11222333000181"}, {"ENDERECO", u"RUA DAS FLORES"}, {"NUMERO", u"10"},
                   {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"}, {"CEP", u"78000000"}, {"UF", u"MT"},
                   {"INSCRICAO_ESTADUAL", u"131234567"}, {"FONE", u"6533330000"}},
                  cliente));
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_ENTRADA"),
              Com({{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"NOTA_ENTRADA", 5000 + (chave - 1000)}, {"CODIGO_EMPRESA", empresa},
                   {"CODIGO_CLIENTE", chave}, {"CODIGO_NATUREZA_OPERACAO", u"1.202"}, {"SITUACAO", u"A"},
                   {"DATA_EMISSAO", QDate(2026, 12, 1)}, {"DATA_ENTRADA", QDate(2026, 12, 2)}, {"TOTAL_PRODUTOS", 1234.5},
                   {"VALOR_TOTAL", 1300.25}, {"FRETE", 40.0}, {"DESPESAS_ACESSORIAS", 25.75}, {"TIPO_FRETE", u"C"},
                   {"SEQUENCIAL_TRANSPORTADORA", 1}, {"ESPECIE_VOLUMES", u"CAIXA"}, {"PESO_BRUTO", 120.5},
                   {"PESO_LIQUIDO", 100.25}},
                  entrada));
    db.Insert(QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE"),
              Com({{"ID_DEVOLUCAO_CLIENTE", chave}, {"SEQUENCIAL_NOTA_ENTRADA", chave}, {"SITUACAO", u"A"}}, devolucao));
    entrada_[chave] = chave;
    // Only this first sold invoice is recorded in the maps. Those added later by a direct call are
    // linked to the return, but items and discounts stay with the first.
    const double notaSaida = OutraNotaSaida(chave);
    notaSaida_[chave] = notaSaida;
    vinculo_[chave] = notaSaida;
    return chave;
}

// The return's id doubles as the client code, and the new id is both the invoice key and the link
// row key. Id 1002 gives the printed invoice number 2. The company is 1 whatever the return's
// company is.
double DevolucaoFixture::OutraNotaSaida(double devolucao) {
    const double nota = ++proximo_;
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", nota - 1000},
               {"CODIGO_CLIENTE", devolucao}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"DATA_EMISSAO", QDate(2026, 11, 20)}});
    db.Insert(QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA"),
              {{"ID_DEVOLUCAO_CLIENTE_NOTA", nota}, {"ID_DEVOLUCAO_CLIENTE", devolucao}, {"SEQUENCIAL_NOTA_SAIDA", nota}});
    return nota;
}

// One new id keys the product, the sold item and the returned item, so the same product code can
// be used again without a key clash. Without overrides the row has quantity 3, weight 12.5 and
// unit price 10.
void DevolucaoFixture::Item(double devolucao, int codigo, const ColumnValues& item, const ColumnValues& produto) {
    const double sequencial = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
              Com({{"SEQUENCIAL_PRODUTO", sequencial}, {"CODIGO_PRODUTO", codigo},
                   {"DESCRICAO_FATURAMENTO", QStringLiteral("PRODUTO %1").arg(codigo)}, {"CODIGO_UNIDADE_MEDIDA", u"KG"},
                   {"CLASSIFICACAO_FISCAL", u"02013000"}, {"SEQUENCIAL_GRUPO_ICMS", 1}},
                  produto));
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"),
              {{"ID_ITEM_SAIDA_PRODUTO", sequencial}, {"SEQUENCIAL_NOTA_SAIDA", notaSaida_.value(devolucao)},
               {"SEQUENCIAL_PRODUTO", sequencial}});
    db.Insert(QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM"),
              Com({{"ID_DEVOLUCAO_CLIENTE_ITEM", sequencial}, {"ID_DEVOLUCAO_CLIENTE_NOTA", vinculo_.value(devolucao)},
                   {"SEQUENCIAL_PRODUTO", sequencial}, {"QUANTIDADE", 3.0}, {"PESO", 12.5}, {"VALOR_UNITARIO", 10.0}},
                  item));
}

void DevolucaoFixture::Tributacao(double devolucao, const ColumnValues& tributacao) {
    db.Insert(QStringLiteral("TARVO_MAT.TRIBUTACAO_ENTRADA"),
              Com({{"SEQUENCIAL_NOTA_ENTRADA", entrada_.value(devolucao)}, {"CODIGO_TIPO_IMPOSTO", 1},
                   {"CODIGO_TIPO_TRIBUTACAO", 3}, {"CODIGO_NATUREZA_OPERACAO", u"1.202"}},
                  tributacao));
}

void DevolucaoFixture::Desconto(double devolucao, const ColumnValues& desconto) {
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_DESCONTO"),
              Com({{"SEQUENCIAL_NOTA_SAIDA", notaSaida_.value(devolucao)}}, desconto));
}

// Adds to the list without emptying it, so a second call in the same test selects the earlier
// returns as well.
void DevolucaoFixture::Seleciona(std::initializer_list<double> devolucoes) {
    for (double d : devolucoes) db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 0}, {"NUMERO", d}});
}

// SQLite rejects VACUUM INTO when the target already holds data, and also inside an open
// transaction, so a folder takes one copy. The file goes when the temporary folder is removed.
QString DevolucaoFixture::CopiaEmArquivo(const QTemporaryDir& pasta) {
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    db.Exec(QStringLiteral("VACUUM INTO '%1'").arg(arquivo));
    return arquivo;
}

// The copy is taken first, so rows added to the fixture afterwards are not seen by either
// workstation. The transaction of `b` is still open on return, and the lock lasts until it ends.
void DevolucaoFixture::TravaDeOutraEstacao(const QTemporaryDir& pasta, db::Connection& a, db::Connection& b,
                                           std::initializer_list<double> selecao) {
    const QString arquivo = CopiaEmArquivo(pasta);
    Conecta(a, arquivo, selecao);
    Conecta(b, arquivo);
    a.SetBusyTimeout(50);
    b.StartTransaction();
    b.Execute(QStringLiteral("BEGIN LOCK TABLE TARVO_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;"));
}

// No WHERE is needed because the constructor inserts a single configuration row. Native SQL takes
// the dotted table name as one quoted identifier.
void DevolucaoFixture::ControlaFormulario(const db::Value& valor) {
    db::Params params;
    params.Add(QStringLiteral("v"), valor);
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO.CONFIG_TARVO" SET CONTROLA_FORMULARIO = :v)"), params);
}

// An empty result means the layout returned normally, which is why the tests expect false from it.
// With another session the library's database is switched too, so that screen and library work on
// the same connection.
std::optional<QString> DevolucaoFixture::Imprime(Layout layout, Sessao* outra) {
    Sessao& s = outra ? *outra : *sessao;
    if (outra) dataModule.Database1.Attach(s.conexao);
    std::optional<QString> erro;
    try {
        layout(s.tela, s.tela.RDprint());
    } catch (const Abort&) {
        erro = QStringLiteral("Abort");
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    // Both handlers fall through to here, so the library returns to the fixture's connection after
    // a failed run as well.
    if (outra) dataModule.Database1.Attach(sessao->conexao);
    return erro;
}

// The capture takes the page first, while the tests give line and column first. Nothing placed
// there reads as an empty string.
QString DevolucaoFixture::At(int linha, int coluna, int pagina) const {
    const auto texto = sessao->saida->At(pagina, linha, coluna);
    return texto ? texto->text : QString();
}

// The -1 for an empty position differs from font set 0, so a check for 0 also proves that text was
// placed.
int DevolucaoFixture::FonteEm(int linha, int coluna, int pagina) const {
    const auto texto = sessao->saida->At(pagina, linha, coluna);
    return texto ? texto->fontSet : -1;
}

QStringList DevolucaoFixture::ForaSobrepostos(const std::vector<positions::Placement>& tabela) const {
    // Columns are half-open ranges. KG at column 44 ends before 46 and meets a quantity starting
    // at 45, while 0207 at column 36 ends before 40 and does not touch a text starting there.
    const auto cruza = [](const positions::Placement& a, const positions::Placement& b) {
        return a.page == b.page && a.line == b.line && a.column < b.column + b.text.size() &&
               b.column < a.column + a.text.size();
    };
    std::vector<positions::Placement> naGrade;
    QStringList errados;
    for (const positions::Placement& p : tabela) {
        const bool sobreposto = std::any_of(tabela.begin(), tabela.end(), [&](const positions::Placement& outro) {
            // Compares addresses, not contents, so a placement is never held against itself.
            return &outro != &p && cruza(p, outro);
        });
        if (!sobreposto) {
            naGrade.push_back(p);
            continue;
        }
        // the text placed there, alone on a page of its own
        QStringList sozinho(p.page);
        sozinho[p.page - 1] = QString(p.line - 1, u'\n') + QString(p.column - 1, u' ') + At(p.line, p.column, p.page);
        errados += positions::Misplaced(sozinho, {p});
    }
    return Fora(naGrade) + errados;
}

// Counts the pages of the last document only, and gives 0 when nothing was printed.
int DevolucaoFixture::Paginas() const {
    const int n = sessao->saida->Count();
    return n == 0 ? 0 : int(sessao->saida->DocumentAt(n - 1).Pages().size());
}

db::Value DevolucaoFixture::Coluna(const QString& sql, double chave) {
    db::Params params;
    params.Add(QStringLiteral("chave"), chave);
    return db.Scalar(sql, params);
}

QString DevolucaoFixture::Situacao(double devolucao) {
    return Coluna(QStringLiteral(R"(SELECT SITUACAO FROM "TARVO_VEN.DEVOLUCAO_CLIENTE" WHERE ID_DEVOLUCAO_CLIENTE = :chave)"),
                  devolucao)
        .AsString();
}

// The default return row sets no value for this column, so a number found here came from an
// override or from the marking after printing.
db::Value DevolucaoFixture::NumeroMarcado(double devolucao) {
    return Coluna(
        QStringLiteral(R"(SELECT NUMERO_NOTA_ENTRADA FROM "TARVO_VEN.DEVOLUCAO_CLIENTE" WHERE ID_DEVOLUCAO_CLIENTE = :chave)"),
        devolucao);
}

db::Value DevolucaoFixture::Sequencia(int empresa) {
    return Coluna(QStringLiteral(R"(SELECT SEQUENCIA_NOTA FROM "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" WHERE CODIGO_EMPRESA = :chave)"),
                  empresa);
}

}  // namespace devolucaofixture
