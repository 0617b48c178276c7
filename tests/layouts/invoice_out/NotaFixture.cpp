/*
 * Builds the database rows, the screen session and the captured printer that the invoice form
 * tests run on, then reads back what a form printed. The constructor seeds the company-wide
 * tables; a test adds invoices, rows and receivables, selects the keys, and runs a form through
 * Imprime. What the form prints lands in the session's capture output, which At, Posicoes and the
 * font lookups search. Keys come from one growing counter, so rows created later sort later. The
 * library's data module is reached through a global pointer, which is valid only while a fixture
 * lives.
 */
#include "NotaFixture.h"

#include "U_Impressao_Nota_Saida.h"
#include "host/dbpackages/DbPackages.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/sys/Abort.h"

namespace notafixture {

namespace {

// Overlays the caller's columns on a copy of the defaults. Names are compared without regard to
// case, so "frete" replaces FRETE instead of adding a second column to the insert. A column the
// defaults lack is appended, and when the caller names one twice the last value wins.
ColumnValues Com(ColumnValues padrao, const ColumnValues& dados) {
    for (const auto& [coluna, valor] : dados) {
        bool trocou = false;
        for (auto& [c, v] : padrao)
            if (c.compare(coluna, Qt::CaseInsensitive) == 0) v = valor, trocou = true;
        if (!trocou) padrao.emplace_back(coluna, valor);
    }
    return padrao;
}

}  // namespace

// The output is handed over in the body because `saida` is declared after `tela`: in the
// initializer list it would not exist yet when the screen is built.
Sessao::Sessao(db::Connection& connection) : conexao(connection), tela(connection) {
    tela.RDprint().SetSaida(saida);
}

// Seeds what an invoice refers to but Nota does not create. The packages are registered before the
// PL/SQL block runs, since that block calls one of them to make company 1 current.
NotaFixture::NotaFixture() : db(std::make_shared<oracle::OracleDialect>()) {
    host::dbpackages::RegisterAll(db.Connection());
    db.Connection().Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
    for (int empresa : {1, 4, 5, 2}) {
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", empresa},
                                                        {"RAZAO_SOCIAL", QStringLiteral("CUMBREL ALIMENTOS %1").arg(empresa)},
                                                        {"SIF", QStringLiteral("1%1").arg(empresa)}});
        // Starting at 100 gives the first invoice printed without a number of its own the number
        // 101, the "000101" that the Nevalto test expects.
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", empresa}, {"SEQUENCIA_NOTA", 100}});
        db.Insert(QStringLiteral("TARVO_VEN.PARAMETROS"),
                  {{"CODIGO_EMPRESA", empresa}, {"SERIE", u"1"}, {"IMPRIME_FRETE_NOTA", 0}, {"PERCENTUAL_BASE", 0}});
    }
    // Table 7 is the one NotaComMotorista fills with list prices; the two numbers have to agree.
    db.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{"TABELA_PAUTA", 7}});
    // Key 1 is the category Nota gives its invoices. VALIDA_SUFRAMA is on, so a client's SUFRAMA
    // registration and its validity date can matter to a form.
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"),
              {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"SERIE", u"2"}, {"ESPECIE", u"NF"}, {"VALIDA_SUFRAMA", 1}});
    db.Insert(QStringLiteral("TARVO_FIS.NATUREZA_OPERACAO"),
              {{"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"DESCRICAO", u"VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
    sessao = std::make_unique<Sessao>(db.Connection());
    // The library code finds its data module through this global, so it must point at the
    // fixture's own module before a form runs. Attaching the session's connection lets both see
    // the same rows.
    U_DataModule_Library::DataModule_Library = &dataModule;
    dataModule.Database1.Attach(db.Connection());
    // Declared after `printDialogs` in the class, this scope is destroyed first and so does not
    // outlive the dialogs it refers to.
    escopoImpressao = std::make_unique<print::ScopedDialogs>(printDialogs);
}

// The module is a member and dies right after this body, so the global is cleared here rather than
// left pointing at a destroyed object.
NotaFixture::~NotaFixture() { U_DataModule_Library::DataModule_Library = nullptr; }

QString NotaFixture::CopiaEmArquivo(const QTemporaryDir& pasta) {
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    // VACUUM INTO refuses a target that already holds data, so one folder serves for one copy.
    // Rows added to the fixture after this call are not in the file.
    db.Exec(QStringLiteral("VACUUM INTO '%1'").arg(arquivo));
    return arquivo;
}

// Repeats on another connection what the constructor did on the fixture's own. The file has to be
// open before anything else, and the company is set last because the block needs both the packages
// and the dialect.
void NotaFixture::Conecta(db::Connection& estacao, const QString& arquivo) {
    estacao.Open(arquivo);
    host::dbpackages::RegisterAll(estacao);
    estacao.SetDialect(std::make_shared<oracle::OracleDialect>());
    estacao.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
}

// One key serves the client, the load list, the order and the invoice, so a test can address any
// of the four by the returned number. The invoice starts in situation F with a null number. The
// order is not tied to the load list here, only the invoice is.
double NotaFixture::Nota(int empresa, const ColumnValues& nota, const ColumnValues& cliente) {
    const double chave = ++proximo_;
    db.Insert(QStringLiteral("TARVO_FIN.CLIENTE"),
              Com({{"CODIGO_CLIENTE", chave}, {"RAZAO_SOCIAL", u"CLIENTE DE TESTE LTDA"}, {"TIPO_PESSOA", u"J"},
                   {"CGC", u"11222333000181"}, {"ENDERECO", u"RUA DAS FLORES 10"}, {"BAIRRO", u"CENTRO"},
                   {"CIDADE", u"CUIABA"}, {"CEP", u"78000000"}, {"UF", u"MT"}, {"INSCRICAO_ESTADUAL", u"131234567"},
                   {"FONE", u"6533330000"}},
                  cliente));
    db.Insert(QStringLiteral("TARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", chave}, {"PLACA_VEICULO", u"ABC1234"}});
    // The counter starts at 1000, so subtracting it leaves a short order number. NotaCheia uses
    // 1001 and 1002 for the carrier and the delivery place, its invoice becomes 1003, and the form
    // prints "Pedido No. - 3".
    db.Insert(QStringLiteral("TARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", chave}, {"CODIGO_EMPRESA", empresa},
                                                   {"NUMERO_PEDIDO", chave - 1000}, {"CODIGO_CLIENTE", chave}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
              Com({{"SEQUENCIAL_NOTA_SAIDA", chave}, {"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_PEDIDO", chave},
                   {"SEQUENCIAL_ROMANEIO", chave}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"CODIGO_CLIENTE", chave},
                   {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"SITUACAO", u"F"}, {"DATA_EMISSAO", QDate(2026, 12, 1)},
                   {"DATA_SAIDA", QDate(2026, 12, 2)}, {"HORA_SAIDA", u"08:30"}, {"VALOR_TOTAL", 1234.56},
                   {"TOTAL_PRODUTOS", 1234.56}, {"BASE_ICMS", 1000.0}, {"IMPOSTO_ICMS", 120.0}, {"FRETE", 0.0}, {"NOTA_SAIDA", db::Value()},
                   {"TIPO_FRETE", u"1"}},
                  nota));
    return chave;
}

// Columns are merged twice: the caller's over the full values here, and that result over the
// defaults in Nota. So FRETE is 15 rather than 0 unless the caller passes its own.
double NotaFixture::NotaCheia(int empresa, const ColumnValues& nota, const ColumnValues& cliente) {
    const double transportadora = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
              {{"SEQUENCIAL_TRANSPORTADORA", transportadora}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDO LTDA"},
               {"ENDERECO", u"AV BRASIL 500"}, {"CIDADE", u"VARZEA GRANDE"}, {"UF", u"MS"}, {"CGC", u"99888777000166"},
               {"INSCRICAO_ESTADUAL", u"132000111"}});
    const double local = ++proximo_;
    db.Insert(QStringLiteral("TARVO_FIN.LOCAL_ENTREGA"), {{"SEQUENCIAL_LOCAL_ENTREGA", local}, {"RAZAO_SOCIAL", u"FILIAL SÃO JOSÉ"}});
    const double chave =
        Nota(empresa,
             Com({{"SEQUENCIAL_TRANSPORTADORA", transportadora}, {"FRETE", 15.0}, {"DESPESAS_ACESSORIAS", 7.0},
                  {"VALOR_TOTAL_IPI", 3.0}, {"TOTAL_PRODUTOS", 1100.0}, {"QUANTIDADE_VOLUMES", 3}, {"ESPECIE_VOLUMES", u"CAIXAS"},
                  {"MARCA", u"MARCA X"}, {"PESO_BRUTO", 12.5}, {"PESO_LIQUIDO", 11.25}, {"SELO_FISCAL", u"SF123"},
                  {"OBSERVACOES", u"OBS DA NOTA"}},
                 nota),
             cliente);
    // Nota inserts the order without a delivery place and takes no order columns, so the link can
    // only be added once the order exists.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET SEQUENCIAL_LOCAL_ENTREGA = %1 WHERE SEQUENCIAL_PEDIDO = %2")
                .arg(local)
                .arg(chave));
    return chave;
}

// The order of the calls matters, as two statements act on whole tables. `titulos` may not exceed
// 31, since each receivable falls due on its own day of January 2027.
double NotaFixture::NotaComMotorista(int titulos) {
    Classificacao(1, u"A123"_qs, u"02023000"_qs);
    Motorista();
    const double nota = NotaCheia(1, {{"BASE_ICMS_SUBSTITUICAO", 30.0}, {"IMPOSTO_ICMS_SUBSTITUICAO", 3.6}});
    // Has no WHERE clause: every load list that exists at this point gets driver 9.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ROMANEIO\" SET CODIGO_MOTORISTA = 9"));
    for (int i = 1; i <= titulos; ++i) Titulo(nota, QStringLiteral("T-%1").arg(i), 100.0 * i, i);
    Produto(nota, 4711, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    // Gives each product already in the table a list price of 8 in table 7. It must follow
    // Produto; a product added later has none.
    db.Exec(QStringLiteral("INSERT INTO \"TARVO_VEN.TABELA_PRECO_PRODUTO\" SELECT 7, SEQUENCIAL_PRODUTO, 8 FROM \"TARVO_VEN.PRODUTO\""));
    Textos(nota);
    return nota;
}

// The new key is also the row's ORDEM, and Texto draws from the same counter, so product and text
// rows print in the order a test adds them. The default total is weight times price, 10.5 x 5.00 =
// 52.50, not quantity times price.
void NotaFixture::Produto(double nota, int codigo, const ColumnValues& item, const ColumnValues& produto) {
    const double sequencial = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
              Com({{"SEQUENCIAL_PRODUTO", sequencial}, {"CODIGO_PRODUTO", codigo},
                   {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(codigo)}},
                  produto));
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"),
              Com({{"ID_ITEM_SAIDA_PRODUTO", sequencial}, {"SEQUENCIAL_NOTA_SAIDA", nota},
                   {"SEQUENCIAL_PRODUTO", sequencial}, {"ORDEM", sequencial}, {"QUANTIDADE", 2.0},
                   {"PESO_LIQUIDO", 10.5}, {"VALOR_UNITARIO", 5.0}, {"TOTAL_ITEM", 52.5}, {"ALIQUOTA_ICMS", 12.0},
                   {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"CODIGO_UNIDADE_MEDIDA", u"KG"}, {"TIPO_FRETE", u"1"}},
                  item));
}

void NotaFixture::Texto(double nota, const ColumnValues& texto) {
    const double id = ++proximo_;
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_TEXTO"),
              Com({{"ID_NOTA_SAIDA_TEXTO", id}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", id}}, texto));
}

// The link row uses the invoice key as the order key too, which holds for invoices made by Nota.
// `dia` is a day of January 2027, so 1 to 31.
void NotaFixture::Titulo(double nota, const QString& numero, double valor, int dia) {
    const double id = ++proximo_;
    db.Insert(QStringLiteral("TARVO_FIN.TITULO_RECEBER"), {{"SEQUENCIAL_TITULO_RECEBER", id}, {"NUMERO_TITULO", numero},
                                                           {"DATA_VENCIMENTO", QDate(2027, 1, dia)}, {"VALOR", valor}});
    db.Insert(QStringLiteral("TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER"),
              {{"SEQUENCIAL_TITULO_RECEBER", id}, {"SEQUENCIAL_PEDIDO", nota}, {"SEQUENCIAL_NOTA_SAIDA", nota}});
}

void NotaFixture::Classificacao(int id, const QString& codigo, const QString& ncm) {
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", id}, {"CODIGO_CLASSIFICACAO", codigo}, {"CODIGO_NCM", ncm}});
}

// Only creates the employee and his registry entity; a load list has to be pointed at employee 9
// separately, as NotaComMotorista does.
void NotaFixture::Motorista() {
    db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", 1}, {"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", u"12345678901"}});
    db.Insert(QStringLiteral("TARVO_RH.FUNCIONARIO"), {{"CODIGO_FUNCIONARIO", 9}, {"NOME", u"JOAO MOTORISTA"}, {"ID_ENTIDADE", 1}});
}

// The figures match Nota's defaults: 12% of the base of 1000.00 is the tax of 120.00.
void NotaFixture::ResumoIcms(double nota) {
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0},
               {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"VENDA"}});
}

void NotaFixture::ObservacaoFiscal(double nota) {
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", u"OBSERVACAO FISCAL"}});
}

void NotaFixture::Textos(double nota) {
    Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"OBS DO ITEM"}, {"DESCONTO_SUFRAMA", 1.25}});
}

// The update comes before Open so that the opened dataset already carries the flag. It touches
// every company's parameters, though the screen reads only company 1.
void NotaFixture::SeloFiscal() {
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PARAMETROS\" SET UTILIZA_SELO_FISCAL = 1"));
    sessao->tela.Q_Parametros().ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(1);
    sessao->tela.Q_Parametros().Open();
}

void NotaFixture::Seleciona(std::initializer_list<double> notas) { sessao->tela.Seleciona(QList<double>(notas)); }

// Turns the way a form ends into a value: empty when it returns normally, "Abort" for an Abort,
// otherwise the exception's own text. Select the invoices first, as `atual` only positions the
// screen.
std::optional<QString> NotaFixture::Imprime(Layout layout, double atual, Sessao* outra) {
    Sessao& s = outra ? *outra : *sessao;
    // With a second session the library must work on that session's connection. It is put back
    // below, after the catches, so a form that ends in an exception still leaves the fixture on
    // its own connection.
    if (outra) dataModule.Database1.Attach(s.conexao);
    s.tela.PosicionaEm(atual);
    std::optional<QString> erro;
    try {
        layout(s.tela);
    } catch (const Abort&) {
        erro = QStringLiteral("Abort");
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    if (outra) dataModule.Database1.Attach(sessao->conexao);
    return erro;
}

// The search does not stop at the first match, so where two texts start at the same place the
// later one is returned. An empty result means nothing was placed there or the text itself was
// empty.
QString NotaFixture::At(int linha, int coluna, int documento) const {
    if (documento < 0) documento = sessao->saida->Count() - 1;
    QString achado;
    for (const auto& texto : sessao->saida->Texts())
        if (texto.document == documento && texto.page == 1 && texto.line == linha && texto.column == coluna)
            achado = texto.text;
    return achado;
}

void NotaFixture::Posicoes(const std::vector<positions::Placement>& tabela, int documento) const {
    const QStringList erradas = positions::Misplaced(*sessao->saida, tabela, documento);
    EXPECT_TRUE(erradas.empty()) << erradas.join(u'\n').toStdString();
}

int NotaFixture::FonteEm(int linha, int coluna) const {
    const auto texto = sessao->saida->At(1, linha, coluna);
    return texto ? texto->fontSet : -1;
}

QString NotaFixture::NaPagina(int pagina, int linha, int coluna) const {
    const auto texto = sessao->saida->At(pagina, linha, coluna);
    return texto ? texto->text : QString();
}

int NotaFixture::FonteNaPagina(int pagina, int linha, int coluna) const {
    const auto texto = sessao->saida->At(pagina, linha, coluna);
    return texto ? texto->fontSet : -1;
}

// The statement has to name its parameter :chave, as the key is bound under that name.
db::Value NotaFixture::Coluna(const QString& sql, double chave) {
    db::Params params;
    params.Add(QStringLiteral("chave"), chave);
    return db.Scalar(sql, params);
}

}  // namespace notafixture
