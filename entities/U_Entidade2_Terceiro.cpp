/*
 * Builds and runs the role form for one FUNCIONARIO row of type 'TR' belonging to the entity open
 * in the detail form. One table of code look-ups drives the screen components, the search buttons
 * and the refresh of descriptions, so the three stay in step. A save goes from GravaDados through
 * the base class to the row's before-post checks, then to the after-post step that writes the
 * cached row and commits it. Dependants and companies hang on the role row, so adding one, or
 * modifying a dependant, first saves that row and then calls a callback that opens the sub-form.
 */
#include "entities/U_Entidade2_Terceiro.h"

#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Terceiro {

// Starts null and is handed to the role unit by RegistraFormulario, which ties the variable to the
// Terceiro form kind.
TF_Entidade2_Terceiro* F_Entidade2_Terceiro = nullptr;
// Lives outside the form, so it outlasts any one instance; the constructor passes it to the role
// base class.
U_Entidade2_Detalhe::TEntidade Entidade;

namespace P = U_Entidade2_Pessoal;

namespace {

// Must equal the source name given in Definicao, because the bound edits, checks and texts of the
// role row find their data by this name.
constexpr const char* kDS = "dsFuncionario";
// The same tag that stands as a comment inside the role, company and dependant statements;
// Definicao passes it on as the program mark.
constexpr const char* kPrograma = "/*PRG #4375*/";

// The literals of this unit hold accented Portuguese text, so they have to be stored and decoded
// as UTF-8; a Latin-1 conversion would garble captions such as "Órgão Emissor".
QString S(const char* s) { return QString::fromUtf8(s); }

// The (+) joins keep the row when an optional code is empty, while company, relationship and
// entity type 10 are required. A 0 in CODIGO_RE or CODIGO_EMPRESA makes DECODE return the column
// itself, so that filter drops out; company 5 would keep only the rows of company 5. Oracle sorts
// nulls first in descending order, so rows without a dismissal date lead. NACIONALIDADE is joined
// three times, for the person, the father and the mother, which is why its columns need separate
// aliases.
const char* SQL_FUNCIONARIO = R"(SELECT /*PRG #4375*/ F.*,
       E.CEP, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.E_MAIL, E.FONE, E.DATA_NASCIMENTO NASCIMENTO_ENTIDADE,
       E.UF, E.RG_INSCRICAO, E.CPF_CNPJ,
       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       FU.DESCRICAO DESCRICAO_FUNCAO,
       NA.CODIGO_NACIONALIDADE, NA.DESCRICAO DESCRICAO_NACIONALIDADE,
       NP.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_PAI, NP.DESCRICAO DESCRICAO_NACIONALIDADE_PAI,
       NM.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_MAE, NM.DESCRICAO DESCRICAO_NACIONALIDADE_MAE,
       CR.CODIGO_COR_RACA, CR.DESCRICAO DESCRICAO_COR_RACA,
       EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL,
       GI.CODIGO_GRAU_INSTRUCAO, GI.DESCRICAO DESCRICAO_GRAU_INSTRUCAO,
       TP.DESCRICAO DESCRICAO_TIPO_PAGAMENTO,
       B.NOME_BANCO NOME_BANCO, BF.NOME_BANCO NOME_BANCO_FGTS,
       VE.CODIGO_VINCULO_EMPREGATICIO, VE.DESCRICAO DESCRICAO_VINCULO_EMPREGATICIO,
       CT.DESCRICAO DESCRICAO_CATEGORIA,
       FP.CODIGO_FPAS, FP.DESCRICAO DESCRICAO_FPAS, FP.PERCENTUAL PERCENTUAL_FPAS,
       OS.CODIGO_OCORRENCIA_SEFIP, OS.DESCRICAO DESCRICAO_OCORRENCIA_SEFIP,
       SG.NOME NOME_SEGURADORA,
       NVL(F.CANCELAR_ORDEM_COMPRA_GADO, 0) CANCELAR_OC_GADO,
       DECODE(F.SITUACAO_BLOQUEIO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_BLOQUEIO
  FROM TARVO_RH.FUNCIONARIO F, TARVO_VEN.ENTIDADE E, TARVO_FIS.EMPRESA EM, TARVO_RH.FUNCAO FU,
       TARVO_RH.NACIONALIDADE NA, TARVO_RH.NACIONALIDADE NP, TARVO_RH.NACIONALIDADE NM, TARVO_RH.COR_RACA CR,
       TARVO_RH.ESTADO_CIVIL EC, TARVO_RH.GRAU_INSTRUCAO GI, TARVO_RH.TIPO_PAGAMENTO TP, TARVO_FIN.BANCO B,
       TARVO_FIN.BANCO BF, TARVO_RH.VINCULO_EMPREGATICIO VE, TARVO_RH.CATEGORIA_TRABALHADOR CT, TARVO_RH.FPAS FP,
       TARVO_RH.OCORRENCIA_SEFIP OS, TARVO_FIS.SEGURADORA SG,
       TARVO_VEN.RELACIONAMENTO_ENTIDADE RE, TARVO_VEN.TIPO_ENTIDADE TE
 WHERE F.ID_ENTIDADE = E.ID_ENTIDADE(+)
   AND F.CODIGO_EMPRESA = EM.CODIGO_EMPRESA
   AND F.CODIGO_FUNCAO = FU.CODIGO_FUNCAO(+)
   AND F.ID_NACIONALIDADE = NA.ID_NACIONALIDADE(+)
   AND F.ID_NACIONALIDADE_PAI = NP.ID_NACIONALIDADE(+)
   AND F.ID_NACIONALIDADE_MAE = NM.ID_NACIONALIDADE(+)
   AND F.ID_COR_RACA = CR.ID_COR_RACA(+)
   AND F.ID_ESTADO_CIVIL = EC.ID_ESTADO_CIVIL(+)
   AND F.ID_GRAU_INSTRUCAO = GI.ID_GRAU_INSTRUCAO(+)
   AND F.ID_TIPO_PAGAMENTO = TP.ID_TIPO_PAGAMENTO(+)
   AND F.CODIGO_BANCO = B.CODIGO_BANCO(+)
   AND F.CODIGO_BANCO_FGTS = BF.CODIGO_BANCO(+)
   AND F.ID_VINCULO_EMPREGATICIO = VE.ID_VINCULO_EMPREGATICIO(+)
   AND F.ID_CATEGORIA_TRABALHADOR = CT.ID_CATEGORIA_TRABALHADOR(+)
   AND F.ID_FPAS = FP.ID_FPAS(+)
   AND F.ID_OCORRENCIA_SEFIP = OS.ID_OCORRENCIA_SEFIP(+)
   AND F.ID_SEGURADORA = SG.ID_SEGURADORA(+)
   AND RE.ID_ENTIDADE = F.ID_ENTIDADE
   AND RE.ID_TIPO_ENTIDADE = TE.ID_TIPO_ENTIDADE
   AND TE.CODIGO_TIPO_ENTIDADE = 10
   AND F.ID_ENTIDADE = :ID_ENTIDADE
   AND F.CODIGO_RE = DECODE(:CODIGO_RE,0,CODIGO_RE,:CODIGO_RE)
   AND F.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,F.CODIGO_EMPRESA,:CODIGO_EMPRESA)
   AND F.TIPO = 'TR'
 ORDER BY DATA_DEMISSAO DESC)";

// The parameter comes from the current role row through the data source set in LigaConsultas.
// SEQUENCIAL_FUNCIONARIO_EMPRESA is the column AtualizaGridEmpresa locates by, and the two code
// columns feed the delete statement, so none of the three can leave the select list.
const char* SQL_FUNC_EMPRESA = R"(SELECT /*PRG #4375*/ FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_EMPRESA, FE.CODIGO_FUNCIONARIO,
       E.RAZAO_SOCIAL, E.CGC
  FROM TARVO_RH.FUNCIONARIO_EMPRESA FE, TARVO_FIS.EMPRESA E
 WHERE FE.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   AND FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO
 ORDER BY FE.CODIGO_EMPRESA)";
// Deletes by employee and company, not by the sequential number, so whatever rows share that pair
// go together.
const char* SQL_EXC_FUNC_EMPRESA = R"(DELETE /*PRG #4375*/ FROM TARVO_RH.FUNCIONARIO_EMPRESA
 WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// Both joins are inner: a dependant without a matching nationality or marital status does not
// appear in the grid. ID_DEPENDENTE and CODIGO_FUNCIONARIO are read back by Exclui as the keys of
// the delete.
const char* SQL_FUNC_DEPENDENTE = R"(select /*PRG #4375*/ d.id_dependente, d.codigo_funcionario, d.id_nacionalidade,
       d.id_estado_civil, d.nome, d.cpf, d.data_nascimento, d.local_nascimento, d.data_entrega_certidao,
       d.grau_parentesco, d.depende_salario_familia, d.depende_imposto_renda, d.depende_plano_saude, d.cartorio,
       d.numero_registro, d.numero_livro, d.numero_folha, d.sexo,
       n.descricao descricao_nacionalidade, e.descricao descricao_estado_civil
  from TARVO_RH.DEPENDENTE d, TARVO_RH.NACIONALIDADE n, TARVO_RH.ESTADO_CIVIL e
 where d.id_nacionalidade = n.id_nacionalidade
   and d.id_estado_civil = e.id_estado_civil
   and d.codigo_funcionario = :codigo_funcionario)";
// Takes both keys from the current row of the dependants list; a null in either one matches no
// row.
const char* SQL_EXC_FUNC_DEPENDENTE = R"(DELETE /*PRG #4375*/ FROM TARVO_RH.DEPENDENTE
 WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND ID_DEPENDENTE = :ID_DEPENDENTE)";
// Unlike the dependants and companies, this list is not linked to the role query: PreparaExibicao
// sets ID_ENTIDADE and reopens it by hand. The highest history key comes first. As in the role
// query, a status other than 'D', null included, reads as "Bloqueado".
const char* SQL_HISTORICO = R"(SELECT H.ID_HISTORICO_BLOQUEIO_TRANSP, H.CODIGO_EQUIPAMENTO, H.ID_ENTIDADE,
       H.DATA_HISTORICO_BLOQUEIO, H.DATA_CRIACAO, H.USUARIO_CRIACAO, H.SITUACAO, H.MOTIVO,
       DECODE(H.SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO
  FROM TARVO_FIS.HISTORICO_BLOQUEIO_TRANSPORTE H
 WHERE H.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY H.ID_HISTORICO_BLOQUEIO_TRANSP DESC)";
// A fixed list built from DUAL, with no table behind it. The numbers 1 to 6 are the values stored
// in the role row's TIPO_DEFICIENCIA, so an existing number must keep its meaning. The first
// SELECT names the columns for the whole union, and the look-up combo relies on those names.
const char* SQL_TIPO_DEFICIENCIA = R"(SELECT 1 TIPO_DEFICIENCIA, 'Fisíca' DESCRICAO FROM DUAL
UNION ALL SELECT 2, 'Auditiva' FROM DUAL
UNION ALL SELECT 3, 'Visual' FROM DUAL
UNION ALL SELECT 4, 'Mental' FROM DUAL
UNION ALL SELECT 5, 'Múltipla' FROM DUAL
UNION ALL SELECT 6, 'Reabilitado' FROM DUAL)";

// The columns of the pages the role row's statements write.
const QStringList& ColunasPaginas() {
    // Built once at the first call and shared afterwards. The joined columns, such as the
    // descriptions and CODIGO_NACIONALIDADE, do not belong here, since they are not columns of
    // FUNCIONARIO. A new page field that is stored in the role row needs its column in this list
    // so that P::Comandos receives it.
    static const QStringList c = {
        "LOCAL_NASCIMENTO", "UF_NASCIMENTO", "SEXO", "NATURALIZADO", "DATA_CHEGADA", "CASADO_BRASILEIRO",
        "NOME_CONJUGE", "NOME_MAE", "NOME_PAI", "GRUPO_SANGUINEO", "REFERENCIA_NUMERICA", "CODIGO_FUNCAO",
        "DEFICIENTE_FISICO", "TIPO_DEFICIENCIA", "NUMERO_PIS", "ORGAO_EMISSOR_RG", "DATA_EMISSAO_RG", "UF_EMISSAO_RG",
        "NUMERO_CARTEIRA_TRABALHO", "DATA_EMISSAO_CARTEIRA", "UF_EMISSAO_CARTEIRA", "SERIE_CARTEIRA_TRABALHO",
        "TITULO_ELEITOR", "ZONA_TITULO_ELEITOR", "SECAO_TITULO_ELEITOR", "NUMERO_CARTEIRA_RESERVISTA",
        "CATEGORIA_RESERVISTA", "CNH", "DATA_VALIDADE_CNH", "CODIGO_BANCO_FGTS", "CODIGO_AGENCIA_FGTS",
        "DIGITO_AGENCIA_FGTS", "CONTA_FGTS", "DIGITO_CONTA_FGTS", "ID_SEGURADORA", "CODIGO_SEGURO",
        "DATA_VIGENCIA_SEGURO", "ID_TIPO_PAGAMENTO", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA",
        "CONTA_BANCARIA", "DIGITO_CONTA_BANCARIA", "ID_CATEGORIA_TRABALHADOR", "TIPO_CONTA"};
    return c;
}

// The update and insert statements are generated from ColunasPaginas, and the delete statement is
// left empty. Only ID_ENTIDADE is named as the query's parameter; the two other parameters of the
// SQL are set to 0 in LigaConsultas. The query and source names given here are the ones the screen
// table refers to.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    const P::TComandosPessoal c = P::Comandos(ColunasPaginas());
    return {.papel = U_Entidade2_Detalhe::TPapel::Terceiro,
            .consulta = {.nome = QStringLiteral("qryFuncionario"),
                         .atualizacao = QStringLiteral("usqlFuncionario"),
                         .fonte = S(kDS),
                         .parametro = QStringLiteral("ID_ENTIDADE"),
                         .sql = S(SQL_FUNCIONARIO),
                         .modifica = c.modifica,
                         .insere = c.insere,
                         .exclui = {}},
            .snapshotSempre = true,
            .programa = S(kPrograma)};
}

}  // namespace

// A code look-up: the edit with its page, caption and column, its search button,
// the description shown beside it, the search and the description's source.
struct TConsultaCodigo {
    // The edit's name identifies the row: ConsultaDe searches by it and LigaControles fetches the
    // control with it. The description pair is null for the state look-ups, which show only the
    // code, and Codigo tests that null before adding the text.
    const char *edit, *pagina, *legenda, *campo, *botao, *descricao, *campoDescricao;
    // A word search needs the :wordsearch parameter in this statement; the company statement has
    // none and therefore sets palavra to false.
    const char* pesquisa;  // the search statement
    // Counted from 1 in the order of the SELECT list. The state search returns name and then state
    // code, so 2 picks the code; the insurer search lists its code first and uses 1; the worker
    // category uses 3 because its edit holds the id and not the code shown in column 2.
    int resultado;         // the column of the chosen row written into the edit
    // Where there is no table these must be empty strings and never null, because the handlers
    // test the first character through *c.tabela.
    const char *tabela, *coluna, *chave;  // the description by BuscaCampo ("" none)
    // When false, clearing the code leaves the description field as it was; when true, the look-up
    // also runs with the empty value and its result replaces the old text, as for the marital
    // status.
    bool tambemVazio = false;             // the description follows also an empty code
    // False selects the single search mode in Pesquisa, used here for the company only.
    bool palavra = true;                  // word search
};

namespace {

// Shared by the three state edits: birth, identity card and work card. Each takes column 2, so the
// column order is part of the contract with kConsultas.
const char* SQL_PESQ_UF = "SELECT nome \"Nome\", uf \"U.F.\" FROM TARVO_MAT.ESTADO WHERE nome LIKE :wordsearch";
// Shared by the person's, the mother's and the father's nationality, each of which writes column 2
// into its own field.
const char* SQL_PESQ_NAC = "SELECT descricao \"Descrição\", codigo_nacionalidade \"Código\" FROM TARVO_rh.nacionalidade WHERE descricao LIKE :wordsearch";
// Shared by the salary bank and the FGTS bank; column 2 is the bank code.
const char* SQL_PESQ_BANCO = "SELECT t.NOME_BANCO \"Nome\", t.CODIGO_BANCO \"Código\" FROM TARVO_FIN.BANCO t WHERE t.NOME_BANCO LIKE :wordsearch";

// Each row must also be placed on the screen through Codigo in Componentes, because LigaControles
// fetches the edit and the button of every row and uses them without a null check. The array lives
// as long as the program, which lets the handlers keep references to its rows. The company row has
// no description table, since its exit goes through dbeEmpresaExit. Row order has no effect on the
// layout, which follows Componentes.
const TConsultaCodigo kConsultas[] = {
    {"dbeEmpresa", "tsDadosPessoais", "Empresa", "CODIGO_EMPRESA", "sbEmpresa", "dbtEmpresa", "RAZAO_SOCIAL_EMPRESA",
     "SELECT Razao_Social \"Razão Social\", Codigo_Empresa \"Código\" FROM TARVO_FIS.Empresa", 2, "", "", "", false,
     false},
    {"dbeUfNascimento", "tsDadosPessoais", "UF Nascimento", "UF_NASCIMENTO", "sbUfNascimento", nullptr, nullptr,
     SQL_PESQ_UF, 2, "", "", ""},
    {"dbeNacionalidade", "tsDadosPessoais", "Nacionalidade", "CODIGO_NACIONALIDADE", "sbNacionalidade",
     "dbtNacionalidade", "DESCRICAO_NACIONALIDADE", SQL_PESQ_NAC, 2, "TARVO_rh.nacionalidade", "Descricao",
     "codigo_nacionalidade"},
    {"dbeEstadoCivil", "tsDadosPessoais", "Estado Civil", "CODIGO_ESTADO_CIVIL", "sbEstadoCivil", "dbtEstadoCivil",
     "DESCRICAO_ESTADO_CIVIL",
     "SELECT descricao \"Descrição\", codigo_estado_civil \"Código\" FROM TARVO_rh.estado_civil WHERE descricao LIKE :wordsearch",
     2, "TARVO_rh.estado_civil", "Descricao", "codigo_estado_civil", true},
    {"dbeNacionalidadeMae", "tsDadosPessoais", "Nacionalidade Mãe", "CODIGO_NACIONALIDADE_MAE", "sbNacionalidadeMae",
     "dbtNacionalidadeMae", "DESCRICAO_NACIONALIDADE_MAE", SQL_PESQ_NAC, 2, "TARVO_rh.nacionalidade", "Descricao",
     "codigo_nacionalidade"},
    {"dbeNacionalidadePai", "tsDadosPessoais", "Nacionalidade Pai", "CODIGO_NACIONALIDADE_PAI", "sbNacionalidadePai",
     "dbtNacionalidadePai", "DESCRICAO_NACIONALIDADE_PAI", SQL_PESQ_NAC, 2, "TARVO_rh.nacionalidade", "Descricao",
     "codigo_nacionalidade"},
    {"dbeCorRaca", "tsDadosPessoais", "Raça", "CODIGO_COR_RACA", "sbCorRaca", "dbtCorRaca", "DESCRICAO_COR_RACA",
     "SELECT descricao \"Descrição\", codigo_cor_raca \"Código\" FROM TARVO_rh.cor_raca WHERE descricao LIKE :wordsearch",
     2, "TARVO_rh.cor_raca", "Descricao", "codigo_cor_raca"},
    {"dbeFuncao", "tsDadosPessoais", "Código Função", "CODIGO_FUNCAO", "sbFuncao", "dbtFuncao", "DESCRICAO_FUNCAO",
     "SELECT FU.DESCRICAO \"Descrição\", FU.CODIGO_FUNCAO \"Código\" FROM TARVO_RH.FUNCAO FU WHERE FU.DESCRICAO LIKE :wordsearch",
     2, "TARVO_RH.FUNCAO", "DESCRICAO", "CODIGO_FUNCAO"},
    {"dbeUfEmissaoRg", "grpIdentidade", "UF Emissão", "UF_EMISSAO_RG", "sbUfEmissaoRg", nullptr, nullptr, SQL_PESQ_UF,
     2, "", "", ""},
    {"dbeUfEmissaoCarteira", "grpCarteira", "UF Emissão", "UF_EMISSAO_CARTEIRA", "sbUfEmissaoCarteira", nullptr,
     nullptr, SQL_PESQ_UF, 2, "", "", ""},
    {"dbeBancoFgts", "grpFgts", "Banco", "CODIGO_BANCO_FGTS", "sbBancoFgts", "dbtBancoFgts", "NOME_BANCO_FGTS",
     SQL_PESQ_BANCO, 2, "TARVO_FIN.BANCO", "NOME_BANCO", "CODIGO_BANCO", true},
    {"dbeSeguradora", "grpSeguro", "Seguradora", "ID_SEGURADORA", "sbSeguradora", "dbtSeguradora", "NOME_SEGURADORA",
     "SELECT S.ID_SEGURADORA \"Código\", S.NOME \"Nome\" FROM TARVO_FIS.SEGURADORA S WHERE S.NOME LIKE :wordsearch", 1,
     "TARVO_FIS.SEGURADORA", "NOME", "ID_SEGURADORA", true},
    {"dbeGrauInstrucao", "tsIdentificacao", "Grau Instrução", "CODIGO_GRAU_INSTRUCAO", "sbGrauInstrucao",
     "dbtGrauInstrucao", "DESCRICAO_GRAU_INSTRUCAO",
     "SELECT t.descricao \"Descrição\", t.codigo_grau_instrucao \"Código\" FROM TARVO_rh.GRAU_INSTRUCAO t WHERE t.descricao LIKE :wordsearch",
     2, "TARVO_RH.GRAU_INSTRUCAO", "DESCRICAO", "CODIGO_GRAU_INSTRUCAO"},
    {"dbeTipoPagamento", "tsIdentificacao", "Tipo Pagamento", "ID_TIPO_PAGAMENTO", "sbTipoPagamento",
     "dbtTipoPagamento", "DESCRICAO_TIPO_PAGAMENTO",
     "SELECT t.descricao \"Descrição\", t.id_tipo_pagamento \"Código\" FROM TARVO_rh.tipo_pagamento t WHERE t.descricao LIKE :wordsearch",
     2, "TARVO_RH.TIPO_PAGAMENTO", "Descricao", "ID_TIPO_PAGAMENTO"},
    {"dbeBanco", "tsIdentificacao", "Banco", "CODIGO_BANCO", "sbBanco", "dbtBanco", "NOME_BANCO", SQL_PESQ_BANCO, 2,
     "TARVO_FIN.BANCO", "NOME_BANCO", "CODIGO_BANCO"},
    {"dbeVinculo", "tsIdentificacao", "Vínculo", "CODIGO_VINCULO_EMPREGATICIO", "sbVinculo", "dbtVinculo",
     "DESCRICAO_VINCULO_EMPREGATICIO",
     "SELECT t.descricao \"Nome\", t.codigo_vinculo_empregaticio \"Código\" FROM TARVO_rh.VINCULO_EMPREGATICIO t WHERE t.DESCRICAO LIKE :wordsearch",
     2, "TARVO_RH.VINCULO_EMPREGATICIO", "Descricao", "CODIGO_VINCULO_EMPREGATICIO"},
    {"dbeCategoria", "tsIdentificacao", "Categoria Trabalhador", "ID_CATEGORIA_TRABALHADOR", "sbCategoria",
     "dbtCategoria", "DESCRICAO_CATEGORIA",
     "SELECT t.descricao \"Descrição\", t.codigo_categoria_trabalhador \"Código\", t.id_categoria_trabalhador \"Chave\" FROM TARVO_rh.categoria_trabalhador t WHERE t.descricao LIKE :wordsearch",
     3, "TARVO_RH.CATEGORIA_TRABALHADOR", "Descricao", "ID_CATEGORIA_TRABALHADOR"},
};

// Returns the address of the table row itself and not a copy, so callers can recognise a row by
// comparing pointers, as Pesquisa does for the company.
const TConsultaCodigo* ConsultaDe(const char* edit) {
    for (const TConsultaCodigo& c : kConsultas)
        if (QLatin1String(c.edit) == QLatin1String(edit)) return &c;
    // Codigo dereferences the result at once, so a name passed to it has to exist in kConsultas.
    return nullptr;
}

using ui::Kind;

// Every page made here hangs on PageControl3. The default arrangement lays out captioned fields in
// two columns; pages built around a grid or left to other content pass Column instead.
ui::ComponentDescription Aba(const char* nome, const char* titulo, ui::Arrange arranjo = ui::Arrange::Fields) {
    return {.name = S(nome), .kind = Kind::TabSheet, .parent = QStringLiteral("PageControl3"), .caption = S(titulo),
            .arrange = arranjo, .fieldColumns = 2};
}

// A group is itself a parent: the edits inside it name the group and not the page.
ui::ComponentDescription Grupo(const char* nome, const char* pai, const char* titulo) {
    return {.name = S(nome), .kind = Kind::GroupBox, .parent = S(pai), .caption = S(titulo), .fieldColumns = 2};
}

// The common base of Maiuscula and Codigo, bound to the role row. The kind is a parameter so that
// date edits use the same builder.
ui::ComponentDescription Edita(const char* nome, const char* pai, const char* titulo, const char* campo, int largura,
                               Kind tipo = Kind::DBEdit) {
    return {.name = S(nome), .kind = tipo, .parent = S(pai), .caption = S(titulo), .source = S(kDS),
            .field = S(campo), .width = largura};
}
// Input forced to upper case.
ui::ComponentDescription Maiuscula(const char* nome, const char* pai, const char* titulo, const char* campo, int largura) {
    ui::ComponentDescription d = Edita(nome, pai, titulo, campo, largura);
    // The same format is set on code edits, so a state typed as "sp" becomes "SP", in line with
    // the upper-case codes in the tables.
    d.format = QStringLiteral(">");
    return d;
}

// The two items carry no label, only the stored values "1" and "0". DBCheckBox56Click compares its
// own field with that same "1".
ui::ComponentDescription Marca(const char* nome, const char* pai, const char* titulo, const char* campo) {
    return {.name = S(nome), .kind = Kind::DBCheckBox, .parent = S(pai), .caption = S(titulo), .source = S(kDS),
            .field = S(campo), .items = {{{}, QStringLiteral("1")}, {{}, QStringLiteral("0")}}};
}

// Each item pairs the label the user sees with the value stored in the field, for instance
// "Masculino" with "M".
ui::ComponentDescription Radio(const char* nome, const char* pai, const char* titulo, const char* campo,
                               std::vector<ui::ItemDescription> itens) {
    return {.name = S(nome), .kind = Kind::DBRadioGroup, .parent = S(pai), .caption = S(titulo), .source = S(kDS),
            .field = S(campo), .items = std::move(itens), .fieldColumns = int(itens.size())};
}

// A code look-up of the table on its page.
ui::ComponentDescription Codigo(const char* edit) {
    // No null check here: an edit name missing from kConsultas would be dereferenced as null while
    // the screen table is being built.
    const TConsultaCodigo& c = *ConsultaDe(edit);
    ui::ComponentDescription d = Edita(c.edit, c.pagina, c.legenda, c.campo, 8);
    d.format = QStringLiteral(">");
    d.beside.push_back(ui::SearchButton(S(c.botao), QStringLiteral("Pesquisa ") + S(c.legenda)));
    // The description is a read-only text bound to the joined column of the role query, so
    // SaidaCodigo refreshes it by writing that field. The state look-ups have none and show just
    // the button.
    if (c.descricao) d.beside.push_back(ui::Description(S(c.descricao), S(kDS), S(c.campoDescricao), 40, Kind::DBText));
    return d;
}

// Carries no handler; LigaControles fetches the button by name after the screen is built and
// attaches the click there.
ui::ComponentDescription Botao(const char* nome, const char* pai, const char* legenda) {
    return {.name = S(nome), .kind = Kind::SpeedButton, .parent = S(pai), .caption = S(legenda)};
}

// Lays its buttons out side by side, above the grid of a page arranged as a column.
ui::ComponentDescription Painel(const char* nome, const char* pai) {
    return {.name = S(nome), .kind = Kind::Panel, .parent = S(pai), .arrange = ui::Arrange::Row};
}

// Built once and reused by later instances of the form. Names tie this table to the rest:
// LigaControles fetches controls by them, and the sources dsFuncDependente, dsHistorico and
// dsTipoDeficiencia must be registered on the builder under the same names. A parent is listed
// before the components that name it. The deficiency check box is written out instead of using
// Marca because the type combo sits beside it.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "PageControl3", .kind = Kind::PageControl, .stretch = true},
        Aba("tsDadosPessoais", "Dados Pessoais"),
        Maiuscula("dbeLocalNascimento", "tsDadosPessoais", "Local Nascimento", "LOCAL_NASCIMENTO", 30),
        Codigo("dbeUfNascimento"),
        Radio("rgSexo", "tsDadosPessoais", "Sexo", "SEXO", {{"Feminino", "F"}, {"Masculino", "M"}}),
        Codigo("dbeNacionalidade"),
        Maiuscula("dbeNaturalizado", "tsDadosPessoais", "Naturalizado", "NATURALIZADO", 15),
        Edita("dbdDataChegada", "tsDadosPessoais", "Data Chegada", "DATA_CHEGADA", 10, Kind::DBDateEdit),
        Codigo("dbeEstadoCivil"),
        Marca("cbCasadoBrasileiro", "tsDadosPessoais", "Casado Brasileiro(a)", "CASADO_BRASILEIRO"),
        Maiuscula("dbeNomeConjuge", "tsDadosPessoais", "Nome Conjuge", "NOME_CONJUGE", 40),
        Maiuscula("dbeNomeMae", "tsDadosPessoais", "Nome Mãe", "NOME_MAE", 40),
        Codigo("dbeNacionalidadeMae"),
        Maiuscula("dbeNomePai", "tsDadosPessoais", "Nome Pai", "NOME_PAI", 40),
        Codigo("dbeNacionalidadePai"),
        Codigo("dbeCorRaca"),
        {.name = "dbcGrupoSanguineo", .kind = Kind::DBComboBox, .parent = "tsDadosPessoais",
         .caption = "Grupo Sanguíneo", .source = kDS, .field = "GRUPO_SANGUINEO", .width = 5,
         .items = {{" ", ""}, {"A"}, {"A-"}, {"A+"}, {"AB"}, {"AB-"}, {"AB+"}, {"B"}, {"B-"}, {"B+"}, {"O"}, {"O-"},
                   {"O+"}}},
        Codigo("dbeEmpresa"),
        {.name = "dbeReferencia", .kind = Kind::DBEdit, .parent = "tsDadosPessoais", .caption = "Referência Numérica",
         .source = kDS, .field = "REFERENCIA_NUMERICA", .width = 6,
         .beside = {ui::SearchButton(QStringLiteral("SpeedButton2"),
                                     QStringLiteral("Gerar próximo código  Referência Numérica"))}},
        Codigo("dbeFuncao"),
        Radio("rgSituacao", "tsDadosPessoais", "Situação", "SITUACAO", {{"Ativo", "A"}, {"Desligado", "D"}}),
        {.name = "DBCheckBox56", .kind = Kind::DBCheckBox, .parent = "tsDadosPessoais", .caption = "Possui Deficiência",
         .source = kDS, .field = "DEFICIENTE_FISICO", .items = {{{}, "1"}, {{}, "0"}},
         .beside = {{.name = "dblTipoDeficiencia", .kind = Kind::DBLookupComboBox, .source = kDS,
                     .field = "TIPO_DEFICIENCIA", .width = 15,
                     .lookup = {.source = "dsTipoDeficiencia", .keyField = "TIPO_DEFICIENCIA",
                                .listFields = {"DESCRICAO"}}}}},

        Aba("tsDocumentos", "Documentos"),
        Maiuscula("DBEdit28", "tsDocumentos", "Pis/Pasep", "NUMERO_PIS", 15),
        Grupo("grpIdentidade", "tsDocumentos", "Carteira de Identidade"),
        {.name = "dbtRg", .kind = Kind::DBText, .parent = "grpIdentidade", .caption = "Número", .source = kDS,
         .field = "RG_INSCRICAO", .width = 15},
        Maiuscula("dbeOrgaoEmissor", "grpIdentidade", "Órgão Emissor", "ORGAO_EMISSOR_RG", 10),
        Edita("dbdEmissaoRg", "grpIdentidade", "Data Emissão", "DATA_EMISSAO_RG", 10, Kind::DBDateEdit),
        Codigo("dbeUfEmissaoRg"),
        Grupo("grpCarteira", "tsDocumentos", "Carteira de Trabalho"),
        Maiuscula("dbeCarteira", "grpCarteira", "Número", "NUMERO_CARTEIRA_TRABALHO", 12),
        Edita("dbdEmissaoCarteira", "grpCarteira", "Data Emissão", "DATA_EMISSAO_CARTEIRA", 10, Kind::DBDateEdit),
        Codigo("dbeUfEmissaoCarteira"),
        Maiuscula("dbeSerieCarteira", "grpCarteira", "Série", "SERIE_CARTEIRA_TRABALHO", 6),
        Grupo("grpTitulo", "tsDocumentos", "Título de Eleitor"),
        Maiuscula("dbeTitulo", "grpTitulo", "Número", "TITULO_ELEITOR", 14),
        Maiuscula("dbeZona", "grpTitulo", "Zona", "ZONA_TITULO_ELEITOR", 5),
        Maiuscula("dbeSecao", "grpTitulo", "Seção", "SECAO_TITULO_ELEITOR", 5),
        Grupo("grpReservista", "tsDocumentos", "Certificado Reservista"),
        Maiuscula("dbeReservista", "grpReservista", "Número", "NUMERO_CARTEIRA_RESERVISTA", 14),
        Maiuscula("dbeCategoriaReservista", "grpReservista", "Categoria", "CATEGORIA_RESERVISTA", 5),
        Grupo("grpHabilitacao", "tsDocumentos", "Carteira de Habilitação"),
        Edita("dbeCnh", "grpHabilitacao", "CNH", "CNH", 14),
        Edita("dbdValidadeCnh", "grpHabilitacao", "Data Validade", "DATA_VALIDADE_CNH", 10, Kind::DBDateEdit),
        Grupo("grpFgts", "tsDocumentos", "FGTS"),
        Codigo("dbeBancoFgts"),
        Edita("dbeAgenciaFgts", "grpFgts", "Agência", "CODIGO_AGENCIA_FGTS", 6),
        Edita("dbeDigitoAgenciaFgts", "grpFgts", "Dígito", "DIGITO_AGENCIA_FGTS", 2),
        Maiuscula("dbeContaFgts", "grpFgts", "Conta", "CONTA_FGTS", 12),
        Edita("dbeDigitoContaFgts", "grpFgts", "Dígito", "DIGITO_CONTA_FGTS", 2),
        Grupo("grpSeguro", "tsDocumentos", "Seguro"),
        Codigo("dbeSeguradora"),
        Edita("dbeCodigoSeguro", "grpSeguro", "Código ", "CODIGO_SEGURO", 15),
        Edita("dbdVigenciaSeguro", "grpSeguro", "Vigência ", "DATA_VIGENCIA_SEGURO", 10, Kind::DBDateEdit),

        Aba("tsIdentificacao", "Identificação"),
        Codigo("dbeGrauInstrucao"),
        Codigo("dbeTipoPagamento"),
        Codigo("dbeBanco"),
        Edita("dbeAgencia", "tsIdentificacao", "Agência", "CODIGO_AGENCIA", 6),
        Edita("dbeDigitoAgencia", "tsIdentificacao", "Dígito", "DIGITO_AGENCIA", 2),
        Edita("dbeConta", "tsIdentificacao", "Conta Corrente", "CONTA_BANCARIA", 12),
        Edita("dbeDigitoConta", "tsIdentificacao", "Dígito", "DIGITO_CONTA_BANCARIA", 2),
        Codigo("dbeVinculo"),
        Codigo("dbeCategoria"),
        Radio("rgTipoConta", "tsIdentificacao", "Tipo Conta", "TIPO_CONTA",
              {{"Conta Corrente", "C"}, {"Conta Poupança", "P"}, {"Conta Salário", "S"}}),

        Aba("tsDependentes", "Dependentes", ui::Arrange::Column),
        Painel("pnlDependentes", "tsDependentes"),
        Botao("SpeedButton21", "pnlDependentes", "&Adiciona"),
        Botao("SpeedButton22", "pnlDependentes", "&Exclui"),
        Botao("SpeedButton23", "pnlDependentes", "&Modifica"),
        {.name = "DBGrid1", .kind = Kind::DBGrid, .parent = "tsDependentes", .source = "dsFuncDependente",
         .readOnly = true,
         .columns = {{.field = "ID_DEPENDENTE", .title = "Código", .width = 8, .readOnly = true},
                     {.field = "NOME", .title = "Nome", .width = 40, .readOnly = true},
                     {.field = "CPF", .title = "CPF", .width = 14, .readOnly = true}},
         .stretch = true, .lines = 8},

        Aba("tsFotos", "Fotos", ui::Arrange::Column),
        Aba("tsReferencias", "Referências", ui::Arrange::Column),

        Aba("tsHistorico", "Histórico Bloqueio", ui::Arrange::Column),
        {.name = "pnlSituacaoAtual", .kind = Kind::GroupBox, .parent = "tsHistorico", .caption = "Situação Atual"},
        {.name = "dbtSituacaoBloqueio", .kind = Kind::DBText, .parent = "pnlSituacaoAtual", .source = kDS,
         .field = "DESCRICAO_BLOQUEIO", .width = 15},
        Painel("pnlEmpresas", "tsHistorico"),
        Botao("sbAddEmpresa", "pnlEmpresas", "&Adiciona"),
        Botao("sbExcEmpresa", "pnlEmpresas", "&Exclui"),
        {.name = "grdHistorico", .kind = Kind::DBGrid, .parent = "tsHistorico", .source = "dsHistorico",
         .readOnly = true,
         .columns = {{.field = "ID_HISTORICO_BLOQUEIO_TRANSP", .title = "Chave Histórico", .width = 10, .readOnly = true},
                     {.field = "DATA_HISTORICO_BLOQUEIO", .title = "Data Histórico", .width = 12, .readOnly = true},
                     {.field = "DATA_CRIACAO", .title = "Data Criação", .width = 12, .readOnly = true},
                     {.field = "USUARIO_CRIACAO", .title = "Usuário Criação", .width = 15, .readOnly = true},
                     {.field = "DESCRICAO_SITUACAO", .title = "Situação", .width = 12, .readOnly = true},
                     {.field = "MOTIVO", .title = "Motivo", .width = 40, .readOnly = true}},
         .stretch = true, .lines = 8},
    };
    return t;
}

// The query comes back closed and unlinked, with its text set; the caller owns it and decides on
// parameters, data source and opening.
std::unique_ptr<db::Query> NovaConsulta(const char* nome, const char* sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), S(nome));
    q->SQL().SetText(S(sql));
    return q;
}

// Reaches the connection through the library data module, which must exist before a role row is
// posted.
db::Connection& Conexao() { return U_DataModule_Library::DataModule_Library->Database1.GetConnection(); }

}  // namespace

// Must run before the role unit can create this form by its kind; it creates no form itself.
void RegistraFormulario() {
    U_Entidade2_Papel::RegistraFormulario(U_Entidade2_Detalhe::TFormularioPapel::Terceiro, F_Entidade2_Terceiro);
}

// The base receives the role definition and this unit's Entidade; the three initialisers then take
// the role query, its update object and its data source from the base, so this class and the base
// work on the same row.
TF_Entidade2_Terceiro::TF_Entidade2_Terceiro(QObject* owner)
    : TF_Entidade2_Papel(owner, "TF_Entidade2_Terceiro", "F_Entidade2_Terceiro", Definicao(), Entidade),
      qryFuncionario(ConsultaPapel()),
      usqlFuncionario(AtualizacaoPapel()),
      dsFuncionario(FontePapel()) {
    // Runs first, so that the data sources already have their queries when the screen is bound to
    // them.
    LigaConsultas();
    ui::FormBuilder& b = Tela.Construtor();
    // The three extra sources have to be known to the builder before MontaTela, because the grids
    // and the combo in Componentes refer to them by name. The role source is not registered here.
    b.Source(QStringLiteral("dsFuncDependente"), &dsFuncDependente);
    b.Source(QStringLiteral("dsHistorico"), &dsHistorico);
    b.Source(QStringLiteral("dsTipoDeficiencia"), &dsTipoDeficiencia);
    // The order matters: this call creates the controls that LigaControles then fetches by name.
    // Created comes last, when queries, controls and handlers are all in place.
    MontaTela({.titulo = QStringLiteral("Terceiro")}, Componentes(), QStringLiteral("Terceiro"));
    LigaControles();
    Created();
}

TF_Entidade2_Terceiro::~TF_Entidade2_Terceiro() = default;

// Prepares the data side without opening anything. The dependants and companies are tied to the
// role source as their master; the history and the deficiency types stand alone and are opened in
// PreparaExibicao.
void TF_Entidade2_Terceiro::LigaConsultas() {
    // Zero switches off the CODIGO_RE and CODIGO_EMPRESA filters in SQL_FUNCIONARIO, leaving the
    // entity as the effective key. Without a value here both comparisons would be made against
    // null and return no row.
    qryFuncionario.ParamByName(QStringLiteral("CODIGO_RE")).SetValue(0);
    qryFuncionario.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(0);
    qryFuncionario.AfterInsert = [this](db::DataSet& d) { qryFuncionarioAfterInsert(d); };
    qryFuncionario.BeforePost = [this](db::DataSet& d) { qryFuncionarioBeforePost(d); };
    qryFuncionario.AfterPost = [this](db::DataSet& d) { qryFuncionarioAfterPost(d); };
    qryFuncionario.OnUpdateError = [this](db::DataSet& d, const std::exception& e, db::UpdateKind k,
                                          db::UpdateAction& a) { qryFuncionarioUpdateError(d, e, k, a); };
    qryFuncEmpresa = NovaConsulta("qryFuncEmpresa", SQL_FUNC_EMPRESA);
    qryExcFuncEmpresa = NovaConsulta("qryExcFuncEmpresa", SQL_EXC_FUNC_EMPRESA);
    qryFuncDependente = NovaConsulta("qryFuncDependente", SQL_FUNC_DEPENDENTE);
    qryExcFuncDependente = NovaConsulta("qryExcFuncDependente", SQL_EXC_FUNC_DEPENDENTE);
    Q_Historico = NovaConsulta("Q_Historico", SQL_HISTORICO);
    qryTipoDeficiencia = NovaConsulta("qryTipoDeficiencia", SQL_TIPO_DEFICIENCIA);
    // The lists follow the role query's current row.
    qryFuncEmpresa->SetDataSource(&dsFuncionario);
    // Supplies :codigo_funcionario from the current role row, so neither this class nor Reabre has
    // to set the parameter before opening.
    qryFuncDependente->SetDataSource(&dsFuncionario);
    dsFuncEmpresa.SetDataSet(qryFuncEmpresa.get());
    dsFuncDependente.SetDataSet(qryFuncDependente.get());
    dsHistorico.SetDataSet(Q_Historico.get());
    dsTipoDeficiencia.SetDataSet(qryTipoDeficiencia.get());
    // Set as an open handler because the list is closed and reopened after each deletion or saved
    // dependant; the mask is then put back on the CPF field each time.
    qryFuncDependente->AfterOpen = [](db::DataSet& d) {
        if (db::Field* cpf = d.FindField(QStringLiteral("CPF")))
            cpf->SetEditMask(U_TARVO::LeConfiguracao(QStringLiteral("mascara_cpf")).AsString());
    };
}

// Needs the finished screen: each control is fetched by the name it has in Componentes, so
// renaming one means changing both places.
void TF_Entidade2_Terceiro::LigaControles() {
    ui::FormBuilder& b = Tela.Construtor();
    PageControl3 = b.Get<ui::PageControl>(QStringLiteral("PageControl3"));
    tsDadosPessoais = b.Get<ui::TabSheet>(QStringLiteral("tsDadosPessoais"));
    dbeEmpresa = b.Get<ui::DBEdit>(QStringLiteral("dbeEmpresa"));
    sbEmpresa = b.Get<ui::SpeedButton>(QStringLiteral("sbEmpresa"));
    dbeReferencia = b.Get<ui::DBEdit>(QStringLiteral("dbeReferencia"));
    SpeedButton2 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    DBEdit28 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit28"));
    DBCheckBox56 = b.Get<ui::DBCheckBox>(QStringLiteral("DBCheckBox56"));
    dblTipoDeficiencia = b.Get<ui::DBLookupComboBox>(QStringLiteral("dblTipoDeficiencia"));
    SpeedButton21 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton21"));
    SpeedButton22 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton22"));
    SpeedButton23 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton23"));
    sbAddEmpresa = b.Get<ui::SpeedButton>(QStringLiteral("sbAddEmpresa"));
    sbExcEmpresa = b.Get<ui::SpeedButton>(QStringLiteral("sbExcEmpresa"));
    DBGrid1 = b.Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    grdHistorico = b.Get<ui::DBGrid>(QStringLiteral("grdHistorico"));

    // One loop wires each look-up. The lambdas hold a reference to the table row, not a copy,
    // which is sound because kConsultas is static.
    for (const TConsultaCodigo& c : kConsultas) {
        auto* edit = b.Get<ui::DBEdit>(S(c.edit));
        b.Get<ui::SpeedButton>(S(c.botao))->OnClick = [this, &c](QObject*) { Pesquisa(c); };
        // F3 inside the edit does the same as its search button.
        edit->OnKeyDown = [this, &c](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) Pesquisa(c);
        };
        // Three cases: the company has its own exit handler, a look-up with a table refreshes its
        // description through SaidaCodigo, and a state edit gets no exit handler because it has
        // nothing to refresh.
        if (&c == ConsultaDe("dbeEmpresa")) edit->OnExit = [this](QObject* s) { dbeEmpresaExit(s); };
        else if (*c.tabela) edit->OnExit = [this, &c](QObject*) { SaidaCodigo(c); };
    }
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    DBEdit28->OnExit = [this](QObject* s) { DBEdit28Exit(s); };
    DBCheckBox56->OnClick = [this](QObject* s) { DBCheckBox56Click(s); };
    PageControl3->OnChange = [this](QObject* s) { PageControl3Change(s); };
    SpeedButton21->OnClick = [this](QObject* s) { SpeedButton21Click(s); };
    SpeedButton23->OnClick = [this](QObject* s) { SpeedButton23Click(s); };
    SpeedButton22->OnClick = [this](QObject* s) { SpeedButton22Click(s); };
    // A double click on a dependant means Modify and obeys the button's enabled state.
    DBGrid1->OnDblClick = [this](QObject* s) {
        if (SpeedButton23->Enabled()) SpeedButton23Click(s);
    };
    sbAddEmpresa->OnClick = [this](QObject* s) { sbAddEmpresaClick(s); };
    sbExcEmpresa->OnClick = [this](QObject* s) { sbExcEmpresaClick(s); };
}

// A dismissed worker's row is closed to saving: with a date in DATA_DEMISSAO the answer is false.
// With no row yet there is nothing to protect, and the emptiness test comes first so that the date
// is read only from a real row.
bool TF_Entidade2_Terceiro::PermiteGravar() const {
    return qryFuncionario.IsEmpty() || qryFuncionario.FieldByName(QStringLiteral("DATA_DEMISSAO")).IsNull();
}

// Brings the form in line with the role row each time it is shown, for a new person as well as an
// existing one. It expects the role query to be open, since it reads the query's fields and state.
void TF_Entidade2_Terceiro::PreparaExibicao() {
    qryFuncEmpresa->Open();
    qryFuncDependente->Open();
    // The change handler is then called directly, so the FPAS default is also filled in on showing
    // and not only when the user switches pages.
    PageControl3->SetActivePage(tsDadosPessoais);
    PageControl3Change(PageControl3);
    const db::Query& mestre = U_Entidade2_Papel::EntidadeMestre();
    // Read after PageControl3Change, which may itself have changed the state of the role query.
    const bool insere = qryFuncionario.State() == db::DataSetState::Insert;
    // A row being inserted, or no row at all, has no employee code or name to show, so the caption
    // falls back to the code and name of the master entity.
    Legenda(QStringLiteral("Terceiro: %1 - %2")
                   .arg(insere || qryFuncionario.IsEmpty()
                            ? mestre.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString()
                            : qryFuncionario.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsString(),
                        insere || qryFuncionario.IsEmpty() ? mestre.FieldByName(QStringLiteral("NOME")).AsString()
                                                           : qryFuncionario.FieldByName(QStringLiteral("NOME")).AsString()));
    qryTipoDeficiencia->Close();
    qryTipoDeficiencia->Open();
    // Called by hand to show or hide the deficiency type for this row; otherwise the combo would
    // keep the visibility left by the previous one.
    DBCheckBox56Click(DBCheckBox56);
    // The company can be chosen only while the row is new. On an existing row the edit and its
    // button are disabled and the edit turns grey, and Pesquisa relies on this when it decides
    // whether to write a found company.
    const bool nova = insere || qryFuncionario.IsEmpty();
    dbeEmpresa->SetEnabled(nova);
    sbEmpresa->SetEnabled(nova);
    dbeEmpresa->SetColor(nova ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    if (nova && dbeEmpresa->CanFocus()) SetActiveControl(dbeEmpresa);
    // The parameter is set between Close and Open because this list has no master source. Without
    // a role row 0 is passed, which avoids reading a field of an empty query.
    Q_Historico->Close();
    Q_Historico->ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(qryFuncionario.IsEmpty() ? db::Value(0) : qryFuncionario.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    Q_Historico->Open();
}

// Runs for each new role row, including the one GravaAntes inserts. The caption is taken from the
// master entity because the row has no code yet, and the 'TR' passed to the defaults is the type
// SQL_FUNCIONARIO filters on.
void TF_Entidade2_Terceiro::qryFuncionarioAfterInsert(db::DataSet& d) {
    const db::Query& mestre = U_Entidade2_Papel::EntidadeMestre();
    Legenda(QStringLiteral("Terceiro: %1 - %2")
                   .arg(mestre.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString(),
                        mestre.FieldByName(QStringLiteral("NOME")).AsString()));
    P::AplicaPadroes(d, QStringLiteral("TR"));
}

// Turns a refused check into page, focus, message and stop. The page is switched first because a
// control on a hidden page cannot take the focus. The callers have no return after this call: they
// count on SilentAbort to leave the post, so it must not return normally.
void TF_Entidade2_Terceiro::Recusa(const P::TRecusa& r) {
    if (r.paginaDados) PageControl3->SetActivePage(tsDadosPessoais);
    switch (r.foco) {
        case P::TFoco::Empresa:
            if (dbeEmpresa->CanFocus()) dbeEmpresa->SetFocus();
            break;
        case P::TFoco::Deficiencia:
            if (dblTipoDeficiencia->CanFocus()) dblTipoDeficiencia->SetFocus();
            break;
        case P::TFoco::Pis:
            if (DBEdit28->CanFocus()) DBEdit28->SetFocus();
            break;
        case P::TFoco::Nenhum: break;
    }
    ui::MessageDlg(r.mensagem, r.erro ? ui::MsgDlgType::Error : ui::MsgDlgType::Information, ui::mbOK);
    SilentAbort();
}

// The checks and the steps that complete the row, in a fixed order; the first refusal ends the
// post, and the later steps do not run. For example, a deficiency refusal comes before the PIS
// test, and the insurer is checked last.
void TF_Entidade2_Terceiro::qryFuncionarioBeforePost(db::DataSet& d) {
    const auto f = [&d](const char* c) -> db::Field& { return d.FieldByName(S(c)); };
    // Only a new row is compared, against rows of the same entity and company that have another
    // type and are not in situation 'D'. An active employee of company 5 therefore cannot also be
    // added as 'TR' there, while one with situation 'D', or one in company 6, does not block it.
    if (d.State() == db::DataSetState::Insert) {
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("DATA_BASE"));
        q.SQL().SetText(QStringLiteral(R"(select t.* from TARVO_RH.FUNCIONARIO t
 where id_entidade = :id_entidade and codigo_empresa = :codigo_empresa
AND tipo     <> 'TR'
AND situacao <> 'D')"));
        // Taken from the row being posted, so both the entity and the company must already be
        // filled in.
        q.ParamByName(QStringLiteral("id_entidade")).SetValue(f("ID_ENTIDADE").Value());
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(f("CODIGO_EMPRESA").Value());
        q.Open();
        if (!q.IsEmpty())
            Recusa({.mensagem = QStringLiteral("O Funcionário: %1 - %2 já cadastrado para empresa %3 - %4!")
                                    .arg(f("CODIGO_FUNCIONARIO").AsString(), f("NOME").AsString(),
                                         f("CODIGO_EMPRESA").AsString(), f("RAZAO_SOCIAL_EMPRESA").AsString()),
                    .foco = P::TFoco::Empresa,
                    .paginaDados = true});
    }
    if (auto r = P::VerificaReferencia(d)) Recusa(*r);
    if (auto r = P::VerificaMotorista(d)) Recusa(*r);
    P::ResolveOcorrenciaSefip(d);
    P::DependenciasFlags(d);
    P::ResolveCodigos(d);
    if (auto r = P::VerificaDeficiencia(d)) Recusa(*r);
    // Tests the text in the edit, the same input DBEdit28Exit tests, so a number that was warned
    // about and left unchanged is still stopped here.
    if (P::PisInvalido(DBEdit28->Text())) Recusa({.mensagem = P::kPisInvalido, .erro = true});
    P::CancelarOrdemGado(d);
    // Borrows the owner query of the detail form, which must therefore be open. The query is
    // closed before its parameter changes and is left open on the entity's CPF_CNPJ.
    db::Query& proprietario = *U_Entidade2_Detalhe::F_Entidade2_Detalhe->Q_Proprietario;
    proprietario.Close();
    proprietario.ParamByName(QStringLiteral("cpf_cnpj"))
        .SetValue(U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("CPF_CNPJ")).Value());
    proprietario.Open();
    // The mother's name is required only when the entity's CPF_CNPJ was found by the owner query;
    // with no owner found, an empty name passes.
    if (f("NOME_MAE").AsString().isEmpty() && !proprietario.IsEmpty())
        Recusa({.mensagem = QStringLiteral("É Necessário Informar o Nome da Mãe!"), .erro = true});
    if (auto r = P::VerificaSeguradora(d)) Recusa(*r);
}

// Every post of the role row is written and committed at once, with whatever the
// connection's open transaction holds.
void TF_Entidade2_Terceiro::qryFuncionarioAfterPost(db::DataSet& d) {
    // A transaction is started only if none is open, since an earlier step may already have begun
    // one. The commit at the end closes it in either case.
    db::Connection& c = Conexao();
    if (!c.InTransaction()) c.StartTransaction();
    try {
        // ApplyUpdates sends the cached row to the database, and CommitUpdates then clears the
        // cache so that the same change is not sent again by the next post.
        d.ApplyUpdates();
        d.CommitUpdates();
    } catch (...) {
        // Also undoes whatever was pending in a transaction that was open before this post. The
        // exception is raised again so that the save does not look successful to its caller.
        c.Rollback();
        throw;
    }
    c.Commit();
}

// Shows the database's own text, then asks for Abort so that the failed row is neither skipped nor
// retried; the write stops and the rollback in qryFuncionarioAfterPost follows.
void TF_Entidade2_Terceiro::qryFuncionarioUpdateError(db::DataSet&, const std::exception& e, db::UpdateKind,
                                                      db::UpdateAction& a) {
    ui::MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + QString::fromUtf8(e.what()),
                   ui::MsgDlgType::Error, ui::mbOK);
    a = db::UpdateAction::Abort;
}

// Used both when the user leaves the edit and by Pesquisa after a company search, since the
// company has no description table for SaidaCodigo.
void TF_Entidade2_Terceiro::dbeEmpresaExit(QObject*) { P::SaidaEmpresa(qryFuncionario); }

// Copies the description that belongs to the typed code into the joined field shown beside it. For
// nationality 10 it looks up Descricao in the nationality table where codigo_nacionalidade is 10
// and stores it in DESCRICAO_NACIONALIDADE.
void TF_Entidade2_Terceiro::SaidaCodigo(const TConsultaCodigo& c) {
    // The description is written into the row, which is possible only in edit or insert state;
    // merely tabbing through a row that is being viewed changes nothing.
    if (!EmEdicaoPapel()) return;
    db::Field& codigo = qryFuncionario.FieldByName(S(c.campo));
    if (codigo.AsString().isEmpty() && !c.tambemVazio) return;
    qryFuncionario.FieldByName(S(c.campoDescricao))
        .SetValue(U_TARVO::BuscaCampo(S(c.tabela), S(c.coluna), S(c.chave), codigo.Value()));
}

// Shared by the search buttons and F3. It works on the table row it receives, so a new look-up
// needs no handler of its own.
void TF_Entidade2_Terceiro::Pesquisa(const TConsultaCodigo& c) {
    ui::DBEdit* edit = Tela.Construtor().Get<ui::DBEdit>(S(c.edit));
    if (edit->CanFocus()) edit->SetFocus();
    SQL = S(c.pesquisa);
    // The second argument picks the column of the chosen row that becomes the result; the mode
    // must match the statement, with word search for those holding :wordsearch.
    Result = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(SQL, c.resultado, 1, 1,
                                                        c.palavra ? C_PesquisaGlobal2::pgWordSearch
                                                                  : C_PesquisaGlobal2::pgSingle);
    // A null result leaves the row untouched. The switch to edit state comes only afterwards, so a
    // search without a choice does not leave a viewed row open for saving.
    if (Result.IsNull()) return;
    if (!EmEdicaoPapel()) qryFuncionario.Edit();
    // Compares addresses: c is always a reference into kConsultas, so the same row means the same
    // pointer.
    const bool empresa = &c == ConsultaDe("dbeEmpresa");
    // An existing row keeps its company: its edit is disabled.
    if (!empresa || edit->CanFocus()) qryFuncionario.FieldByName(S(c.campo)).SetValue(Result);
    // Writing the field from code does not make the user leave the edit, so the exit step is run
    // here to bring the dependent fields up to date.
    if (empresa) dbeEmpresaExit(edit);
    else if (*c.tabela) SaidaCodigo(c);
}

// The number is obtained before the row is put in edit state, so a failure there leaves the row as
// it was. It replaces any reference already typed, and qryFuncionarioBeforePost still checks the
// reference on saving.
void TF_Entidade2_Terceiro::SpeedButton2Click(QObject*) {
    const int n = P::ProximaReferencia();
    if (!EmEdicaoPapel()) qryFuncionario.Edit();
    qryFuncionario.FieldByName(QStringLiteral("REFERENCIA_NUMERICA")).SetAsString(QString::number(n));
    if (dbeReferencia->CanFocus()) dbeReferencia->SetFocus();
}

// An early warning only: it shows the message and returns the focus without raising anything. The
// refusal that really blocks the row is the same test in qryFuncionarioBeforePost.
void TF_Entidade2_Terceiro::DBEdit28Exit(QObject*) {
    if (!P::PisInvalido(DBEdit28->Text())) return;
    ui::MessageDlg(P::kPisInvalido, ui::MsgDlgType::Error, ui::mbOK);
    if (DBEdit28->CanFocus()) DBEdit28->SetFocus();
}

// Also called from PreparaExibicao, not just by a click. The field is read only when there is a
// row or one is being inserted. The box itself is consulted too, because at the moment of a click
// the field may not hold the new value yet.
void TF_Entidade2_Terceiro::DBCheckBox56Click(QObject*) {
    const bool marcada = !qryFuncionario.IsEmpty() || EmEdicaoPapel()
                             ? qryFuncionario.FieldByName(QStringLiteral("DEFICIENTE_FISICO")).AsString() ==
                                   QLatin1String("1")
                             : false;
    dblTipoDeficiencia->SetVisible(marcada || DBCheckBox56->Checked());
}

// Fills in the company's FPAS code and description when the personal data page is shown and the
// row has none. It leaves early on another page, when a code is already present, or when the
// company supplies none, so an existing code is not overwritten.
void TF_Entidade2_Terceiro::PageControl3Change(QObject*) {
    if (PageControl3->ActivePage() != tsDadosPessoais) return;
    if (!qryFuncionario.FieldByName(QStringLiteral("CODIGO_FPAS")).AsString().isEmpty()) return;
    const auto [codigo, descricao] = P::FpasDaEmpresa(qryFuncionario.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    if (codigo.IsNull()) return;
    // This happens without any typing by the user: just showing a row that lacks the code can put
    // it in edit state, and GravaAntes will then save it.
    if (!EmEdicaoPapel()) qryFuncionario.Edit();
    qryFuncionario.FieldByName(QStringLiteral("CODIGO_FPAS")).SetValue(codigo);
    qryFuncionario.FieldByName(QStringLiteral("DESCRICAO_FPAS")).SetValue(descricao);
}

// The caption names the person: the same text in every language.
void TF_Entidade2_Terceiro::Legenda(const QString& texto) {
    // Both calls are needed: the first replaces the caption's translations, so that a change of
    // language does not bring back the general title, and the second changes what is on the screen
    // now.
    Tela.Traducao().SetText(QStringLiteral("Caption"), {texto, texto, texto});
    SetCaption(texto);
}

// The name belongs to the entity and not to these pages, so it is taken from the detail form's
// current data just before the post, including changes made there. Without an edit in progress
// there is no row to copy into, and the base class alone decides the result.
bool TF_Entidade2_Terceiro::GravaDados() {
    if (EmEdicaoPapel()) {
        U_Entidade2_Detalhe::F_Entidade2_Detalhe->PegaDadosEntidade(FSnapshot);
        qryFuncionario.FieldByName(QStringLiteral("NOME")).SetAsString(FSnapshot.Nome);
    }
    return TF_Entidade2_Papel::GravaDados();
}

// Ensures a stored role row before a dependant or company is attached to it. With no row it
// inserts one and saves it; with a row being edited it saves that; with a row merely being viewed
// it returns true without writing. A false result tells the caller not to open the sub-form.
bool TF_Entidade2_Terceiro::GravaAntes() {
    if (qryFuncionario.IsEmpty() && !EmEdicaoPapel()) qryFuncionario.Insert();
    return !EmEdicaoPapel() || GravaDados();
}

// The role row is saved before the callback runs, because a dependant needs its employee code. The
// callback is optional, and when it is not set nothing opens. True asks for a new dependant.
void TF_Entidade2_Terceiro::SpeedButton21Click(QObject*) {
    if (!SpeedButton21->Enabled() || !GravaAntes()) return;
    if (AbreDependente) AbreDependente(true);
}

// Same path as adding, but false asks for the existing dependant. It is also reached by a double
// click in the grid.
void TF_Entidade2_Terceiro::SpeedButton23Click(QObject*) {
    if (!SpeedButton23->Enabled() || !GravaAntes()) return;
    if (AbreDependente) AbreDependente(false);
}

// Shared by the dependants and the companies. The delete statement must have a CODIGO_FUNCIONARIO
// parameter and one named by chave, and the list must hold columns of both names. It starts and
// commits no transaction itself.
void TF_Entidade2_Terceiro::Exclui(db::Query& lista, db::Query& exclusao, const QString& nome, const char* chave) {
    // The destructor reopens the list on every way out: after the delete, when the user answers
    // no, and when the statement raises. The list is therefore never left showing a deleted row or
    // an outdated state.
    struct Reabre {
        db::Query& q;
        ~Reabre() {
            q.Close();
            q.Open();
        }
    } reabre{lista};
    if (ui::MessageDlg(QStringLiteral("Deseja excluir esta linha (%1)?").arg(nome.trimmed()),
                       ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    // An empty list gives null keys, and an SQL comparison with null is not true, so confirming on
    // an empty list deletes nothing.
    const auto valor = [&lista](const char* c) {
        return lista.IsEmpty() ? db::Value() : db::Value(lista.FieldByName(S(c)).AsInteger());
    };
    exclusao.ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(valor("CODIGO_FUNCIONARIO"));
    exclusao.ParamByName(S(chave)).SetValue(valor(chave));
    exclusao.ExecSQL();
}

// The name is read only when the list has a row; otherwise the question is asked with empty
// brackets and the null keys in Exclui make the delete harmless.
void TF_Entidade2_Terceiro::SpeedButton22Click(QObject*) {
    if (!SpeedButton22->Enabled()) return;
    db::Query& l = *qryFuncDependente;
    Exclui(l, *qryExcFuncDependente, l.IsEmpty() ? QString() : l.FieldByName(QStringLiteral("NOME")).AsString(),
           "ID_DEPENDENTE");
}

// The role row must be stored first, since the company link refers to its employee code. True asks
// the callback for a new link.
void TF_Entidade2_Terceiro::sbAddEmpresaClick(QObject*) {
    if (!GravaAntes()) return;
    if (AbreEmpresa) AbreEmpresa(true);
}

// The key passed is the company code, matching the parameter of SQL_EXC_FUNC_EMPRESA, whereas the
// refresh after a save locates by the sequential number.
void TF_Entidade2_Terceiro::sbExcEmpresaClick(QObject*) {
    db::Query& l = *qryFuncEmpresa;
    Exclui(l, *qryExcFuncEmpresa, l.IsEmpty() ? QString() : l.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
           "CODIGO_EMPRESA");
}

// Reopening rereads the rows and loses the position, so the saved row is located again by its key.
// If the list does not contain it, say key 7 where only 3 and 5 came back, the cursor goes to the
// last row.
void TF_Entidade2_Terceiro::Reabre(db::Query& q, const char* chave, int CSeq) {
    q.Close();
    q.Open();
    if (!q.Locate(S(chave), CSeq)) q.Last();
}

// For use after a dependant is saved: CSeq is the ID_DEPENDENTE of the row to stand on.
void TF_Entidade2_Terceiro::AtualizaGridDependente(int CSeq) { Reabre(*qryFuncDependente, "ID_DEPENDENTE", CSeq); }

// Here CSeq is the link's sequential number, not the company code, so passing a company code would
// land on the wrong row or on the last one.
void TF_Entidade2_Terceiro::AtualizaGridEmpresa(int CSeq) {
    Reabre(*qryFuncEmpresa, "SEQUENCIAL_FUNCIONARIO_EMPRESA", CSeq);
}

}  // namespace U_Entidade2_Terceiro
