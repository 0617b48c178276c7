// The export parameters list: the values a new row starts with, the save checks in
// their order (each refusal with its message, icon and focus, the row left in
// edit), what an accepted save stores, and the rows the list keeps reachable.
#include "tests/purchasing/ParametroExportacaoFixture.h"

namespace {

using namespace parametro_exportacao_teste;

// The defaults are read straight after Insert on the list's dataset, without opening the record
// form, so they must come from the dataset's own handling of a new row.
TEST_F(ParametroExportacao, ANewRowStartsWithItsDefaultsAndEveryOtherSwitchOff) {
    ComLista([&](TF_ParametroExportacao& lista) {
        db::Query& d = *lista.MainTable;
        d.Insert();
        EXPECT_EQ(d.FieldByName("VALIDA_PRE_PAGTO_FATURAMENTO").AsInteger(), 1);
        // Fields that hold a letter code, compared as text. A new row must already carry a value
        // in each of them.
        const std::pair<const char*, const char*> codigos[] = {
            {"COMPORTAMENTO_NUMERO_CONTAINER", "A"}, {"TIPO_TOLERANCIA_EXPEDICAO", "P"}, {"TIPO_TRANSFERENCIA", "I"},
            {"OSGT_ENVIO_EXPEDICAO", "S"}, {"OSGT_ENVIO_EXPEDICAO_PACOTE", "V"}, {"DESCRICAO_PRODUTO_PROFORMA", "E"}};
        for (const auto& [campo, valor] : codigos) EXPECT_EQ(d.FieldByName(campo).AsString(), valor) << campo;
        for (const char* campo : {"UTILIZA_PROFORMA", "UTILIZA_WORKFLOW_PROFORMA", "UTILIZA_INTEGRACAO_OSGT",
                                  "ATIVA_CONTROLE_FINANCEIRO_OP", "INCLUI_VALOR_CONTAINER_XML", "VALOR_COBERTURA_CONTAINER",
                                  "PERMITE_INVOICE_OUTRA_EMPRESA", "DESATIVAR_CONTRATO", "DIAS_GATILHO_PAGAMENTO"}) {
            // Nullness is checked before the number so that a missing default cannot pass for a 0.
            // The list mixes switches with amounts such as the container coverage and the trigger
            // days, which is why they are all read as numbers.
            EXPECT_FALSE(d.FieldByName(campo).IsNull()) << campo;
            EXPECT_EQ(d.FieldByName(campo).AsFloat(), 0) << campo;
        }
        // These have no default and must stay null until the user fills them in.
        for (const char* campo : {"CODIGO_EMPRESA", "SEQUENCIAL_ESPECIE_TITULO", "UTILIZA_ARQUIVO_RTC", "EMAIL_PROFORMA"})
            EXPECT_TRUE(d.FieldByName(campo).IsNull()) << campo;
        // The new row is dropped without being posted, so this test stores nothing.
        d.Cancel();
    });
}

// Each refused save: the message of the first failing step with its icon, the
// control focused (when the step focuses one) and nothing written.
TEST_F(ParametroExportacao, SaveChecksRefuseInTheirOrderWithMessageIconAndFocus) {
    // `linha` edits the row before the save, and the remaining members describe the one refusal
    // expected from it. A null `antes` focuses nothing beforehand, and with a null `foco` the
    // focus is not checked.
    struct Caso {
        const char* nome;
        bool unificado;
        Linha linha;
        QString mensagem;
        ui::MsgDlgType tipo;
        const char* antes;  // a control focused before the save (its tab comes to the front)
        const char* foco;  // nullptr: the step moves no focus
    };
    // Shared start of the messages for missing payment-order fields; each case adds the name of
    // the field and of its group.
    const QString ativa = QStringLiteral("Ao marcar \"Ativa Controle Financeiro na Ordem de Pagamento\", é obrigatório informar ");
    // Builds a row edit that turns the payment-order control on and then sets the given fields.
    // The values are copied into a vector because the list's storage ends with the initialisation
    // of `casos`, while the edit runs later, in the loop.
    auto op = [](std::initializer_list<std::pair<const char*, db::Value>> valores) {
        return [valores = std::vector(valores)](db::DataSet& d) {
            Poe(d, "ATIVA_CONTROLE_FINANCEIRO_OP", 1);
            for (const auto& [c, v] : valores) Poe(d, c, v);
        };
    };
    const auto E = ui::MsgDlgType::Error;
    const auto W = ui::MsgDlgType::Warning;
    // The payment-order cases climb the checks one step at a time, each adding a valid value to
    // reach the next: settlement type missing, type 3 refused, history missing, history 11
    // refused, kind missing, kind DB refused, then the advance group. Where two fields are wrong,
    // the message shows which check comes first. Instruction 1 fits neither the original due date
    // nor the rebate, and the due-date message is the one expected.
    const Caso casos[] = {
        {"category changed to a deactivated one", false, [](db::DataSet& d) { Poe(d, "SEQUENCIAL_CATEGORIA_PEDIDO", 3); },
         "Atenção! Esta categoria está desativada!", E, "DBEdit9", "DBEdit7"},
        {"closing notification without e-mail", false, [](db::DataSet& d) { Poe(d, "ID_AUTO_TEXTO", 1); },
         "Não foi informado o e-mail para o destinatário da proforma! ", E, "dbePrefixoProforma", "dbeEmail"},
        {"container insurance without coverage", false, [](db::DataSet& d) { Poe(d, "INCLUI_VALOR_CONTAINER_XML", 1); },
         "Ao marcar \"Inclui Valor do Seguro de Carga do Container no XML da Nota de Venda\", é obrigatório informar o "
         "\"Valor Cobertura Container\"! ", E, nullptr, nullptr},
        {"payment orders: settlement type first", false, op({{"CODIGO_HISTORICO_SALDO", 10}, {"ESPECIE_MOVIMENTO_SALDO", u"CR"}}),
         ativa + "o \"Tipo de Baixa\" em \"Liquidação Invoices - Saldo\".", E, "cbAtivaContorleOrdemPagamento",
         "dbeTipoBaixaInvoiceSaldo"},
        {"payment orders: settlement type not receiving B/N", false, op({{"TIPO_BAIXA_INVOICE", 3}}),
         "O \"Tipo Baixa Invoice\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor verifique!", E, nullptr, nullptr},
        {"payment orders: history before kinds", false, op({{"TIPO_BAIXA_INVOICE", 1}, {"ESPECIE_MOVIMENTO_SALDO", u"CR"}}),
         ativa + "o \"Histórico\" em \"Liquidação Invoices - Saldo\".", E, nullptr, nullptr},
        {"payment orders: debit history", false, op({{"TIPO_BAIXA_INVOICE", 1}, {"CODIGO_HISTORICO_SALDO", 11}}),
         "O \"Histórico\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor verifique!", E, nullptr, nullptr},
        {"payment orders: balance kind missing", false, op({{"TIPO_BAIXA_INVOICE", 1}, {"CODIGO_HISTORICO_SALDO", 10}}),
         ativa + "a \"Espécie\" em \"Liquidação Invoices - Saldo\".", E, nullptr, nullptr},
        {"payment orders: debit kind", false,
         op({{"TIPO_BAIXA_INVOICE", 1}, {"CODIGO_HISTORICO_SALDO", 10}, {"ESPECIE_MOVIMENTO_SALDO", u"DB"}}),
         "A \"Espécie\" informada em \"Liquidação Invoices - Saldo\" é inválida, por favor verifique!", W, nullptr, nullptr},
        {"payment orders: advance history missing", false,
         op({{"TIPO_BAIXA_INVOICE", 1}, {"CODIGO_HISTORICO_SALDO", 10}, {"ESPECIE_MOVIMENTO_SALDO", u"CR"}}),
         ativa + "o \"Histórico\" em \"Liquidação Invoices - Adiantamentos\".", E, "cbAtivaContorleOrdemPagamento",
         "dbeHistoricoInvoiceAdiantamento"},
        {"payment orders: advance kind of debit", false,
         op({{"TIPO_BAIXA_INVOICE", 1}, {"CODIGO_HISTORICO_SALDO", 10}, {"ESPECIE_MOVIMENTO_SALDO", u"CR"},
             {"CODIGO_HISTORICO_ADIANTAMENTO", 10}, {"ESPECIE_MOVIMENTO_ADIANTAMENTO", u"DB"}}),
         "A \"Espécie\" informada em \"\"Liquidação Invoices - Adiantamentos\" é inválida, por favor verifique!", W, nullptr, nullptr},
        {"inactive commitment", false, [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 501); },
         "Empenho inválido!\rVerifique se o mesmo está ativo para esta empresa, se é do tipo financeiro e se pertence a um "
         "grupo de empenho do tipo 'Despesas' ou 'Não Operacionais'.", E, nullptr, nullptr},
        {"unified: account with sub-accounts as commitment", true, [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 700); },
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la "
         "no cadastro de Plano de Contas! ", E, nullptr, nullptr},
        {"cost object not enabled for the commitment", false,
         [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 500); Poe(d, "CODIGO_OBJETO_CUSTO", 8); },
         "Objeto custo inválido!\rVerifique se o mesmo está habilitado para o empenho e empresa informados e se está ativo.",
         E, nullptr, nullptr},
        {"unified: inactive cost object", true, [](db::DataSet& d) { Poe(d, "CODIGO_OBJETO_CUSTO", 9); },
         "Objeto custo inválido!\rVerifique se o mesmo está ativo.", E, nullptr, nullptr},
        {"due-date instruction of the wrong field", false, [](db::DataSet& d) { Poe(d, "INSTRUCAO_PRORROGACAO_BL", 2); },
         "Instrução de correçao de vencimento inválida!\rVerifique na configuraçao do complemento da mesma, se o tipo é "
         "data, campo = data vencimento e operação = sobrepor.", E, nullptr, nullptr},
        {"original due-date instruction checked before the rebate", false,
         [](db::DataSet& d) { Poe(d, "INSTRUCAO_VENCIMENTO_ORIGINAL", 1); Poe(d, "INSTRUCAO_DESCONTO", 1); },
         "Instrução de correçao de Vencimento Original inválida!\rVerifique na configuraçao do complemento da mesma, se o "
         "tipo é data, campo = Vencimento Original e operação = sobrepor.", E, nullptr, nullptr},
        {"rebate instruction", false, [](db::DataSet& d) { Poe(d, "INSTRUCAO_DESCONTO", 2); },
         "Instrução de desconto inválida!\rVerifique na configuraçao do complemento da mesma, se o tipo é número, campo = "
         "abatimento e operação = somar.", E, nullptr, nullptr},
        {"unified: cost object outside an apportionment of two", true,
         [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 500); Poe(d, "CODIGO_OBJETO_CUSTO", 10); },
         "Objeto de Custo não permitido para este Empenho! Verificar Tabela de Rateio! ", E, nullptr, nullptr},
        {"invoice settlement type that does not receive", false, [](db::DataSet& d) { Poe(d, "TIPO_BAIXA_REC_CONTRATO_CAMBIO", 2); },
         "Tipo de Baixa Título Receber Invoce não localizado. Por favor verifique!", E, nullptr, nullptr},
        {"contract settlement type that does not pay", false, [](db::DataSet& d) { Poe(d, "TIPO_BAIXA_PAG_CONTRATO_CAMBIO", 1); },
         "Tipo de Baixa Título Pagar Contrato Câmbio não localizado. Por favor verifique!", E, nullptr, nullptr},
        {"exchange-variation account with sub-accounts", false, [](db::DataSet& d) { Poe(d, "CONTA_PAG_DESCONTO", 700); },
         "Variação Cambial Passiva (Liquidação Contrato Câmbio) não é do último nível !", E, nullptr, nullptr},
        {"web acceptance without encryption address", false, [](db::DataSet& d) { Poe(d, "UTILIZA_PROCESSO_WEB_PROFORMA", 1); },
         "Atenção! É obrigatório informar a URL Criptografia do Processo Aceite WEB. Por favor verifique.", W, nullptr,
         "edtURLCriptograficaProforma"},
        {"web acceptance without application address", false,
         [](db::DataSet& d) { Poe(d, "UTILIZA_PROCESSO_WEB_PROFORMA", 1); Poe(d, "URL_CRIPTOGRAFIA_PROFORMA", u"https://c"); },
         "Atenção! É obrigatório informar a URL Aplicação WEB do Processo Aceite WEB. Por favor verifique.", W, nullptr,
         "edtURLAplicacaoWEBProforma"},
        {"web acceptance without mail text", false,
         [](db::DataSet& d) {
             // Both addresses are filled so that the two earlier checks of the web acceptance pass
             // and the missing mail text is the first thing to fail.
             Poe(d, "UTILIZA_PROCESSO_WEB_PROFORMA", 1);
             Poe(d, "URL_CRIPTOGRAFIA_PROFORMA", u"https://c");
             Poe(d, "URL_PROCESSO_WEB_PROFORMA", u"https://a");
         },
         "Atenção! É obrigatório informar o Auto Texto do Processo Aceite WEB. Por favor verifique.", W, nullptr,
         "edtAutoTextoProcessoWEBProforma"},
        {"OSGT without interface", false, [](db::DataSet& d) { Poe(d, "UTILIZA_INTEGRACAO_OSGT", 1); Poe(d, "ID_INTEGRACAO_RECURSO_PARCEIRO", 3); },
         "Atenção! É obrigatório informar a API para integração. Por favor verifique.", W, nullptr, "edtCodigoAPI"},
        {"OSGT without partner resource", false, [](db::DataSet& d) { Poe(d, "UTILIZA_INTEGRACAO_OSGT", 1); Poe(d, "INTEGRACAO_API_OSGT", 2); },
         "Atenção! É obrigatório informar o recurso de parceiros. Por favor verifique.", W, nullptr, "edtCodigoParceiros"},
        {"unknown ACE history after a valid spot one", false,
         [](db::DataSet& d) { Poe(d, "HISTORICO_LIBERACAO_PRONTO", 10); Poe(d, "HISTORICO_LIBERACAO_ACE", 99); },
         "Código Histórico Bancário do Contrato ACE Não Cadastrado. Por favor verifique!", E, nullptr, nullptr},
    };
    // The row is not reset between cases: a refused save writes nothing, so each case starts from
    // the same stored row. A check that wrongly let a save through would also disturb the cases
    // after it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written for each case, not just for the unified ones, so that a unified case does not
        // change the rules for the next.
        Run(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unificado ? 1 : 0));
        // Applies the edit, saves and expects the message, then runs the check while the form is
        // still open on the refused row. That is why the check can look at the dataset's state and
        // at the focused control.
        AlteraEGrava(
            c.linha,
            [&](ui::Form& f, db::DataSet& d) {
                // The row must stay in edit so that the user can correct the value without typing
                // the rest again.
                EXPECT_EQ(d.State(), db::DataSetState::Edit);
                // An ASSERT, because taking the last element of an empty list is undefined
                // behaviour.
                ASSERT_FALSE(dialogs.Shown().empty());
                // The text of the message is matched by the script; the icon is compared here, on
                // the last dialog shown, to tell errors from warnings.
                EXPECT_EQ(dialogs.Shown().back().type, c.tipo);
                // For a check that moves no focus nothing is verified, so these cases do not say
                // where the focus ends up.
                if (c.foco) {
                    EXPECT_EQ(ui::FormDriver(f).FocusedName(), c.foco);
                }
            },
            c.antes, c.mensagem);
        // Fails if the expected refusal did not appear, before its leftover step can be taken by
        // the next case.
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }
    // The first case tried to store category 3 and several others tried commitments 500, 501 and
    // 700. The original 2 and the null commitment together show that none of those saves reached
    // the table.
    EXPECT_EQ(Gravado("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 2) << "nothing written";
    EXPECT_TRUE(Gravado("CODIGO_EMPENHO").IsNull()) << "nothing written";
}

// Accepted saves and what they store. The stored category 2 is deactivated but
// unchanged, so none of these is refused for it.
TEST_F(ParametroExportacao, AcceptedSavesStoreTheResolvedKeysAndClearWhatTheirSwitchesDrop) {
    using Esperado = std::vector<std::pair<const char*, db::Value>>;
    // `gravado` lists columns of the stored row, not of the form, so a code typed in the form is
    // checked by the key it was turned into. A null value means the column must be null.
    struct Caso {
        const char* nome;
        bool unificado;
        Linha linha;
        Esperado gravado;
    };
    const db::Value nulo;
    // Typed codes are resolved to keys at save. The stored team is 4: "XYZ" names no team and
    // leaves 4, " INT " is found in spite of its spaces and stores 5, and an empty code stores 0.
    // An account number follows another rule, since the unknown 999 becomes a null key while 500
    // becomes 100.
    const Caso casos[] = {
        {"a team code that names no team keeps the stored team", false,
         [](db::DataSet& d) { Poe(d, "CODIGO_EQUIPE_VENDA", u"XYZ"); }, {{"ID_EQUIPE_VENDA", 4}, {"SEQUENCIAL_ESPECIE_TITULO", 1}}},
        {"a team code stores the team's key", false, [](db::DataSet& d) { Poe(d, "CODIGO_EQUIPE_VENDA", u" INT "); },
         {{"ID_EQUIPE_VENDA", 5}}},
        {"empty team and kind codes store 0", false,
         [](db::DataSet& d) { Poe(d, "CODIGO_EQUIPE_VENDA", db::Value()); Poe(d, "CODIGO_ESPECIE_TITULO", u""); },
         {{"ID_EQUIPE_VENDA", 0}, {"SEQUENCIAL_ESPECIE_TITULO", 0}}},
        {"payment orders without the advance settlement type", false,
         [](db::DataSet& d) {
             // Every payment-order field is filled except the advance settlement type. The save
             // must pass, which shows that this one field is not required when the control is on,
             // and it stays null.
             Poe(d, "ATIVA_CONTROLE_FINANCEIRO_OP", 1);
             Poe(d, "TIPO_BAIXA_INVOICE", 1);
             Poe(d, "CODIGO_HISTORICO_SALDO", 10);
             Poe(d, "ESPECIE_MOVIMENTO_SALDO", u"CR");
             Poe(d, "CODIGO_HISTORICO_ADIANTAMENTO", 10);
             Poe(d, "ESPECIE_MOVIMENTO_ADIANTAMENTO", u"CR");
         },
         {{"ATIVA_CONTROLE_FINANCEIRO_OP", 1}, {"TIPO_BAIXA_ADIANTAMENTO", nulo}}},
        {"OSGT off clears the interface and resource", false,
         [](db::DataSet& d) { Poe(d, "INTEGRACAO_API_OSGT", 2); Poe(d, "ID_INTEGRACAO_RECURSO_PARCEIRO", 3); },
         {{"INTEGRACAO_API_OSGT", nulo}, {"ID_INTEGRACAO_RECURSO_PARCEIRO", nulo}}},
        {"exchange-variation numbers: a known account, an unknown one as a null key", false,
         [](db::DataSet& d) {
             // Gives the key a value before the save. Without it the key could be null simply
             // because nobody had set it; with 101 in place, null proves that the unknown number
             // 999 replaced it.
             Poe(d, "CONTA_CONTABIL_REC_DESCONTO", 101);
             Poe(d, "CONTA_REC_ACRESCIMO", 500);
             // No account has this number. The save is not refused for it, unlike an account with
             // sub-accounts such as 700, which the refused saves cover.
             Poe(d, "CONTA_REC_DESCONTO", 999);
         },
         {{"CONTA_CONTABIL_REC_ACRESCIMO", 100}, {"CONTA_CONTABIL_REC_DESCONTO", nulo}}},
        {"unified: an account with one cost object forces it over another", true,
         [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 600); Poe(d, "CODIGO_OBJETO_CUSTO", 8); },
         {{"CODIGO_EMPENHO", 600}, {"CODIGO_OBJETO_CUSTO", 7}}},
        {"unified: a listed cost object of an account with two", true,
         [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 500); Poe(d, "CODIGO_OBJETO_CUSTO", 8); },
         {{"CODIGO_OBJETO_CUSTO", 8}}},
        {"the commitment and its enabled cost object", false,
         [](db::DataSet& d) { Poe(d, "CODIGO_EMPENHO", 500); Poe(d, "CODIGO_OBJETO_CUSTO", 7); },
         {{"CODIGO_EMPENHO", 500}, {"CODIGO_OBJETO_CUSTO", 7}}},
        {"null switches are written as 0; valid instructions and histories pass", false,
         [](db::DataSet& d) {
             // The switches are emptied on purpose. The save has to turn each null into 0, so that
             // the stored column holds a definite "off".
             for (const char* c : {"ATIVA_VENDA_FINS_EXPORTACAO", "UTILIZA_LIQ_INVOICE_CONTRATO", "PERMITE_INVOICE_OUTRA_EMPRESA"})
                 Poe(d, c, db::Value());
             // Each instruction is the right one for its own field: 1 for the extension, 2 for the
             // original due date, 3 for the rebate. The refused saves use the same fields with the
             // numbers swapped, 2, 1 and 2.
             Poe(d, "INSTRUCAO_PRORROGACAO_BL", 1);
             Poe(d, "INSTRUCAO_VENCIMENTO_ORIGINAL", 2);
             Poe(d, "INSTRUCAO_DESCONTO", 3);
             // History 10 is registered, so it passes and is stored as typed; 99 in the refused
             // saves is the counterpart.
             Poe(d, "HISTORICO_LIBERACAO_ACC", 10);
         },
         {{"ATIVA_VENDA_FINS_EXPORTACAO", 0}, {"UTILIZA_LIQ_INVOICE_CONTRATO", 0}, {"PERMITE_INVOICE_OUTRA_EMPRESA", 0},
          {"HISTORICO_LIBERACAO_ACC", 10}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Needed here because an accepted save changes the row. Without the reset, the case that
        // expects team 4 to be kept, or a key to be null, would depend on what the case before it
        // had stored.
        LinhaBase();
        Run(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unificado ? 1 : 0));
        AlteraEGrava(c.linha);  // a refusal would show a message the script does not expect
        for (const auto& [coluna, valor] : c.gravado) {
            // Read from the table after the form has finished, so the check does not rely on what
            // the dataset shows.
            const db::Value v = Gravado(coluna);
            // Nullness is compared first because several cases turn on the difference between null
            // and 0: an empty team stores 0, while a cleared interface stores null.
            EXPECT_EQ(v.IsNull(), valor.IsNull()) << coluna;
            if (!valor.IsNull()) {
                // Compared as numbers, so a key matches whatever numeric type its column has.
                EXPECT_EQ(v.AsFloat(), valor.AsFloat()) << coluna;
            }
        }
    }
}

// A credit-release history left empty takes its text away with it; a known one
// shows its description.
TEST_F(ParametroExportacao, CreditReleaseHistoriesShowTheirTextOrAreCleared) {
    // The first function edits the row and the second inspects the dataset after an accepted save,
    // since no message is expected.
    AlteraEGrava(
        [](db::DataSet& d) {
            // A leftover text with no history code beside it. The save must remove it, so that the
            // row does not describe a history it no longer has.
            Poe(d, "HISTORICO_DESC", u"ANTIGO");
            // The other half of the rule: only the code is set, and the save has to look up its
            // description, "CREDITO" for history 10.
            Poe(d, "HISTORICO_LIBERACAO_ACE", 10);
        },
        [](ui::Form&, db::DataSet& d) {
            EXPECT_TRUE(d.FieldByName("HISTORICO_LIBERACAO_PRONTO").IsNull());
            EXPECT_TRUE(d.FieldByName("HISTORICO_DESC").IsNull());
            EXPECT_EQ(d.FieldByName("HISTORICO_ACE_DESC").AsString(), "CREDITO");
        });
}

// The list joins the company but not the advance kind: a row stored without a
// kind stays reachable; a company that does not exist is not listed.
TEST_F(ParametroExportacao, RowsWithoutAdvanceKindStayListedAndSavedWithoutKindReadBack) {
    // Kind 0 matches no registered kind, so a list that required the kind would lose this row.
    fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 28}, {"SEQUENCIAL_ESPECIE_TITULO", 0}});
    // This row has a kind but its company does not exist, the opposite of the row above. It must
    // stay out of the list.
    fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 99}, {"SEQUENCIAL_ESPECIE_TITULO", 1}});
    // Saves company 27 without a kind before the list is opened below, so the list has to cope
    // with a row the program wrote this way itself as well as with the inserted one.
    AlteraEGrava([](db::DataSet& d) { Poe(d, "CODIGO_ESPECIE_TITULO", db::Value()); });
    ComLista([&](TF_ParametroExportacao& lista) {
        QList<int> empresas;
        // Walks the whole dataset from its first row, so an extra row would show up as well as a
        // missing one.
        for (lista.MainTable->First(); !lista.MainTable->Eof(); lista.MainTable->Next())
            empresas << lista.MainTable->FieldByName("CODIGO_EMPRESA").AsInteger();
        // Order counts here: company 27 before 28, and no 99.
        EXPECT_EQ(empresas, (QList<int>{27, 28}));
        ASSERT_TRUE(lista.MainTable->Locate("CODIGO_EMPRESA", 28));
        EXPECT_EQ(lista.MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Ventana 28");
        // The joined kind code is null because no kind matches, and the row is there all the same.
        EXPECT_TRUE(lista.MainTable->FieldByName("CODIGO_ESPECIE_TITULO").IsNull());
    });
    // The empty code is stored as 0 and not as null, the same value the inserted row for company
    // 28 has.
    EXPECT_EQ(Gravado("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 0);
}

// Pictures of the list and of every tab of the record form (the nested pages
// too), written under the build folder for a person to look at.
TEST_F(ParametroExportacao, PicturesOfTheListAndOfEveryTab) {
    const QString pasta = QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/parametro-exportacao/");
    // Creates the folder with any missing parents and succeeds if it is already there, so repeated
    // runs write to the same place.
    QDir().mkpath(pasta);
    QStringList escritas;
    // Writes one picture and notes its name. A failed write is reported without stopping the test,
    // and the name is noted even then, so the final count is about the pages visited and not about
    // the files written.
    auto grava = [&](QWidget& w, const QString& nome) {
        EXPECT_TRUE(ui::SaveFormPng(w, pasta + nome + QStringLiteral(".png"))) << nome.toStdString();
        escritas << nome;
    };
    ComLista([&](TF_ParametroExportacao& lista) {
        grava(lista, QStringLiteral("lista"));
        ASSERT_TRUE(lista.MainTable->Locate(QStringLiteral("CODIGO_EMPRESA"), 27));
        // Queued before the click below, because the whole tour of the tabs takes place while the
        // form is open.
        dialogs.ExpectModal(QStringLiteral("F_ParametroExportacaoDetalhe"), [&](ui::Form& f) {
            auto* paginas = f.findChild<ui::PageControl*>(QStringLiteral("PageControl1"));
            ASSERT_NE(paginas, nullptr);
            for (int i = 0; i < paginas->PageCount(); ++i) {
                // A page is brought to the front before its picture is taken, as the picture shows
                // the form with the page that is active at that moment.
                paginas->SetActivePageIndex(i);
                grava(f, paginas->Page(i)->objectName());
                // findChildren searches at any depth, so a page control inside a panel or group of
                // the tab is found too.
                for (auto* interno : paginas->Page(i)->findChildren<ui::PageControl*>())
                    for (int j = 1; j < interno->PageCount(); ++j) {
                        // The inner loop starts at page 1 because the picture of the outer tab
                        // already covers the first page of the nested control.
                        interno->SetActivePageIndex(j);
                        grava(f, interno->Page(j)->objectName());
                    }
            }
            // Closes the form without a save once the tour is done; no field was edited.
            f.SetModalResult(ui::mrCancel);
        });
        lista.B_Altera->Click();
    });
    // One picture of the list, 13 tabs and 3 further nested pages make 17. Adding or removing a
    // tab means changing this sum, and on failure the names visited are printed to show which one
    // differs.
    EXPECT_EQ(escritas.size(), 1 + 13 + 3) << escritas.join(u',').toStdString();
}

}  // namespace
