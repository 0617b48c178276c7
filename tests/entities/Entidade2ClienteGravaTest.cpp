// Saving the client role: the checks before the client row is posted, the
// interim save with its client relationship, the postal-code rule and the
// taxpayer consultation of a new legal person, the update errors of the named
// constraints, the save button with the initial credit request, and closing.
#include "ClienteFixture.h"
#include "entities/U_SEFAZ.h"
#include "tests/entities/CepFixture.h"

namespace {

using namespace clientetest;

class Entidade2ClienteGrava : public ClienteFixture {};

// Runs a table of cases against one open client row. Each case changes the row, posts it and
// compares the outcome: a case with a message must be refused, one without must post. Freight may
// be charged under modalities 0 and 3, while 1, 2 and 9 are refused.
TEST_F(Entidade2ClienteGrava, TheChecksBeforePostRefuseOrCorrectTheRow) {
    Entidade(31);
    Cliente(31);
    Abre(31);
    // One row of the table. `prepara` makes the change that is put to the test, and `confere` may
    // be empty when the result of the post says enough.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* mensagem;  // nullptr: the row posts without a message
        std::function<void()> confere;
    };
    // The order of the cases matters. The first one switches the configuration to METODO_C and the
    // next two rely on that, so none of the three can be moved or dropped alone.
    const std::vector<Caso> casos = {
        {"sem região no método C",
         [&] { fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET CALCULO_FATURAMENTO = 'METODO_C'"); },
         "É necessário incluir a região de venda", {}},
        {"região 0 no método C", [&] { Campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(0); },
         "É necessário incluir a região de venda", {}},
        {"região informada no método C", [&] { Campo("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(3); }, nullptr,
         [&] {
             // Ends the METODO_C setting shared by the first three cases. Without this reset the
             // later cases, which set no region, would be refused for the missing region instead
             // of their own reason.
             fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET CALCULO_FATURAMENTO = NULL");
             EXPECT_EQ(Campo("SEQUENCIAL_SITUACAO_CLIENTE").AsInteger(), 10) << "the situation's key";
             EXPECT_EQ(Campo("CODIGO_CIDADE_COBRANCA").AsInteger(), 5) << "the billing postal code's city";
         }},
        {"quebra acima do total da nota",
         [&] {
             // 30 items exceed the limit of 20 while the note is split, so the post is refused.
             // The total is also set to 0 in the row, which is why this case checks the field
             // after a refusal.
             Campo("QUEBRA_NOTA_ITENS").SetAsInteger(1);
             Campo("TOTAL_ITENS_QUEBRA").SetAsInteger(30);
         },
         "O total de itens para quebra da Nota Fiscal não pode ultrapassar 20!",
         [&] { EXPECT_EQ(Campo("TOTAL_ITENS_QUEBRA").AsInteger(), 0); }},
        {"quebra sem quebrar a nota",
         [&] {
             // The same 30 items with splitting turned off give no message: the post succeeds and
             // the total silently becomes 0.
             Campo("QUEBRA_NOTA_ITENS").SetAsInteger(0);
             Campo("TOTAL_ITENS_QUEBRA").SetAsInteger(30);
         },
         nullptr, [&] { EXPECT_EQ(Campo("TOTAL_ITENS_QUEBRA").AsInteger(), 0); }},
        {"sem situação", [&] { Campo("CODIGO_SITUACAO").Clear(); },
         "Atenção! Informe o campo Situação na aba Dados Pessoais.", {}},
        {"frete na modalidade 0", [&] { Campo("COBRAR_FRETE_VENDA").SetAsInteger(1), Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(0); },
         nullptr, {}},
        {"frete na modalidade 3", [&] { Campo("COBRAR_FRETE_VENDA").SetAsInteger(1), Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(3); },
         nullptr, {}},
        {"frete na modalidade 1", [&] { Campo("COBRAR_FRETE_VENDA").SetAsInteger(1), Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(1); },
         "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.", {}},
        {"frete na modalidade 2", [&] { Campo("COBRAR_FRETE_VENDA").SetAsInteger(1), Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(2); },
         "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.", {}},
        {"frete na modalidade 9", [&] { Campo("COBRAR_FRETE_VENDA").SetAsInteger(1), Campo("CODIGO_MODALIDADE_FRETE").SetAsInteger(9); },
         "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.", {}},
        {"dias da semana sem dia",
         [&] {
             // Type S needs a list of weekdays, and none is given here.
             Campo("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(1);
             Campo("TIPO_DIAS_PERMITIDOS").SetAsString("S");
         },
         "É Necessário informar os dias da semana para o vencimento!", {}},
        {"dias do mês sem dia",
         [&] {
             // Type M needs days of the month. The weekday list 2,4 is filled on purpose, to show
             // that the list of the other type does not satisfy the check.
             Campo("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(1);
             Campo("TIPO_DIAS_PERMITIDOS").SetAsString("M");
             Campo("DIAS_SEMANA_PERMITIDOS").SetAsString("2,4");
         },
         "É Necessário informar os dias de vencimento!", {}},
        {"dias da semana informados",
         [&] {
             // Both lists are filled under type S. The post keeps the weekdays 2,4 and clears the
             // month day 10, so only the list that matches the type is stored.
             Campo("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(1);
             Campo("TIPO_DIAS_PERMITIDOS").SetAsString("S");
             Campo("DIAS_SEMANA_PERMITIDOS").SetAsString("2,4");
             Campo("DIAS_VENCIMENTO_PERMITIDOS").SetAsString("10");
         },
         nullptr,
         [&] {
             EXPECT_TRUE(Campo("DIAS_VENCIMENTO_PERMITIDOS").IsNull());
             EXPECT_EQ(Campo("DIAS_SEMANA_PERMITIDOS").AsString(), "2,4");
         }},
        {"dias fixos desligados",
         [&] {
             // With fixed due days off, the type and both lists are cleared by the post, whatever
             // they held.
             Campo("UTILIZA_DIAS_FIXOS_VENCIMENTO").SetAsInteger(0);
             Campo("TIPO_DIAS_PERMITIDOS").SetAsString("M");
             Campo("DIAS_SEMANA_PERMITIDOS").SetAsString("2");
             Campo("DIAS_VENCIMENTO_PERMITIDOS").SetAsString("10,20");
         },
         nullptr,
         [&] {
             for (const char* c : {"TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS", "DIAS_VENCIMENTO_PERMITIDOS"})
                 EXPECT_TRUE(Campo(c).IsNull()) << c;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        // The message is announced after `prepara` and just before the post, so it belongs to the
        // post and not to the change of the fields.
        if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(Posta(), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(form->qryCliente->State(), db::DataSetState::Edit) << "the row stays in edit";
        }
        if (c.confere) c.confere();
        // The row is reset only after `confere`, which reads the values the post left behind. The
        // next case must not inherit them.
        Reinicia();
    }
}

// Goes through three outcomes of a typed registration type. A known type the user does not hold
// gives a message, yet the row is saved with its old type. A type the user holds is taken. An
// unknown code stops the post.
TEST_F(Entidade2ClienteGrava, ATypedRegistrationTypeIsTakenOnlyWhenTheUserHoldsIt) {
    fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 1}, {"CODIGO", u"A"}});
    fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 2}, {"CODIGO", u"B"}});
    Entidade(32);
    Cliente(32);
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET ID_TIPO_CADASTRO = 1");
    Abre(32);
    Campo("CODIGO_TIPO_CADASTRO").SetAsString("B");
    dialogs.ExpectMessage("Você não possui Permissão para Alterar o Tipo Cadastro!");
    EXPECT_TRUE(Posta()) << "the row is saved";
    EXPECT_EQ(Campo("ID_TIPO_CADASTRO").AsInteger(), 1) << "with its former type";

    form->qryCliente->Edit();
    // This row gives the user DEMO type 2 while the form stays open. The same code B that was
    // turned down above is now accepted, so the right is looked up at the time of the post.
    fx.Insert("TARVO_FIN.TIPO_CADASTRO_USUARIO", {{"ID_TIPO_CADASTRO_USUARIO", 1}, {"ID_TIPO_CADASTRO", 2}, {"USUARIO", u"DEMO"}});
    Campo("CODIGO_TIPO_CADASTRO").SetAsString("B");
    EXPECT_TRUE(Posta());
    EXPECT_EQ(Campo("ID_TIPO_CADASTRO").AsInteger(), 2);

    form->qryCliente->Edit();
    Campo("CODIGO_TIPO_CADASTRO").SetAsString("Z");
    dialogs.ExpectMessage("Tipo Cadastro não encontrado!");
    // An unknown code differs from a missing right: here the post itself fails, while the missing
    // right only kept type 1.
    EXPECT_FALSE(Posta());
}

TEST_F(Entidade2ClienteGrava, TheIgnoreConsultationFlagOfAnExistingClientGoesToTheEntityAtOnce) {
    // Reads the flag from the entity's table and not from the form, so it shows what has really
    // been written.
    const auto flag = [this](int id) {
        return Valor(QStringLiteral("SELECT IGNORAR_CONSULTA_SEFAZ FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = %1").arg(id))
            .AsInteger();
    };
    Entidade(33);
    Cliente(33);
    Abre(33);
    Campo("IGNORAR_CONSULTA_SEFAZ").SetAsInteger(1);
    EXPECT_TRUE(Posta());
    EXPECT_EQ(flag(33), 1) << "written before the client row itself is";
    // The first form has to go before another entity is opened, and the pointer is cleared so that
    // it does not keep the address of a freed form.
    form->Free();
    form = nullptr;

    Entidade(34);
    Abre(34);
    // Entity 34 has no client row, so the form opens on a new one. The test depends on that state,
    // since the flag is handled differently for an existing client.
    ASSERT_EQ(form->qryCliente->State(), db::DataSetState::Insert);
    Campo("IGNORAR_CONSULTA_SEFAZ").SetAsInteger(1);
    EXPECT_TRUE(Posta());
    EXPECT_EQ(flag(34), 0) << "a new client leaves the entity's flag alone";
}

// Saves a new client twice. The first save must give the client code 40, taken over from entity
// 40, one relationship row and one consultation record. The second save must change the client row
// and add neither of the other two.
TEST_F(Entidade2ClienteGrava, ANewLegalPersonClientGetsItsCodeOneRelationshipRowAndOneConsultation) {
    // The factory is set before the master is built again, so that the consultation object read
    // from F_SEFAZ below comes from it. The global pointer has to follow the new master, because
    // the old one has been freed.
    CriaConsultaSefaz = fabricaSefaz;
    master->Free();
    master = new TF_Entidade2_Detalhe;
    F_Entidade2_Detalhe = master;
    fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"CONSULTAR_SEFAZ_CADASTRO", 1}});
    Entidade(40);
    Abre(40);
    // The registry's last answer for the document serves the consultation.
    auto* sefaz = dynamic_cast<U_SEFAZ::TF_SEFAZ*>(master->F_SEFAZ.data());
    ASSERT_NE(sefaz, nullptr);
    sefaz->XMLCadastro.CNPJ = QStringLiteral("11222333000181");
    sefaz->XMLCadastro.SituacaoCadastro = QStringLiteral("1");
    sefaz->XMLCadastro.XML = QStringLiteral("<guardado/>");
    EXPECT_TRUE(form->GravaCliente());
    EXPECT_EQ(form->qryCliente->State(), db::DataSetState::Browse);
    EXPECT_EQ(Valor("SELECT CODIGO_CLIENTE FROM \"TARVO_FIN.CLIENTE\" WHERE ID_ENTIDADE = 40").AsInteger(), 40);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\" WHERE ID_ENTIDADE = 40 AND ID_TIPO_ENTIDADE = 1")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"TARVO_FIN.OCORRENCIA_CLIENTE\" WHERE CODIGO_CLIENTE = 40").AsInteger(), 1);

    form->qryCliente->Edit();
    Campo("OBSERVACAO").SetAsString("SEGUNDA");
    EXPECT_TRUE(form->GravaCliente());
    EXPECT_EQ(fx.Count("TARVO_VEN.RELACIONAMENTO_ENTIDADE"), 1) << "the relationship is written once";
    EXPECT_EQ(fx.Count("TARVO_FIN.OCORRENCIA_CLIENTE"), 1) << "only a new client is consulted";
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM \"TARVO_FIN.CLIENTE\"").AsString(), "SEGUNDA");
    EXPECT_TRUE(fx.Connection().InTransaction()) << "nothing committed: the master record's transaction stays open";
}

// Two new clients have billing postal codes that are not registered. The entity of type E saves
// with 99999, while the one of type J is refused with 11111111.
TEST_F(Entidade2ClienteGrava, OnlyAForeignEntitySavesWithAnUnregisteredBillingPostalCode) {
    Entidade(41, "E", "99999");
    Abre(41);
    EXPECT_TRUE(form->GravaCliente());
    form->Free();
    form = nullptr;

    Entidade(42, "J", "11111111");
    Abre(42);
    dialogs.ExpectMessage("CEP não encontrado!");
    EXPECT_FALSE(form->GravaCliente());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM \"TARVO_FIN.CLIENTE\" WHERE ID_ENTIDADE = 42").AsInteger(), 1)
        << "the row itself is written before the postal code is looked at";

    // Called without an argument, the check takes the billing postal code of the form, as the
    // 11111111 in the message shows. Called with a code, it tests that one. An empty code also
    // yields false, but gives no message.
    dialogs.ExpectMessage("O CEP 11111111 não está cadastrado.");
    EXPECT_FALSE(form->CEPCadastrado());
    EXPECT_TRUE(form->CEPCadastrado(QStringLiteral("78000000")));
    EXPECT_FALSE(form->CEPCadastrado(QString())) << "an empty code, silently";
}

// With the postal-code service on, the save asks the service for the billing
// postal code also when the client form has no look-up form of the master record
// at hand: a code the service does not know is refused, a foreign client passes.
TEST_F(Entidade2ClienteGrava, WithThePostalCodeServiceTheSaveAsksTheServiceWithoutTheMastersLookUpForm) {
    U_IQZDCep::RegistraInterfaces();
    ceptest::SoapTestServer servico;
    // The service answers with an empty list of rows, so it knows no postal code at all and both
    // clients below meet the same answer.
    servico.AnswerRows(QStringLiteral("ConsultaCep"), ceptest::kInterfaceNs,
                       {QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStruct")}, {});
    ceptest::Ambiente ambiente;
    ambiente.Define("TARVO_CEP_ADDRESS", servico.Address());
    ambiente.Define("TARVO_CEP_TIMEOUT", QStringLiteral("2"));
    fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET UTILIZA_WEBSERVICE_CEP = 1");
    // Takes the look-up form away from the global pointer for the length of the test. The
    // destructor puts it back even when an assertion leaves the test early, and it runs before the
    // fixture's TearDown.
    struct Mestre {
        U_CEP::TF_CEP* guardado = std::exchange(U_CEP::F_CEP, nullptr);
        ~Mestre() { U_CEP::F_CEP = guardado; }
    } mestre;

    Entidade(44, "J", "78000-000");
    Abre(44);
    dialogs.ExpectMessage("CEP não encontrado!");
    EXPECT_FALSE(form->GravaCliente());
    EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error);
    EXPECT_EQ(servico.Requests().size(), 1u) << "the service was asked";
    EXPECT_EQ(U_CEP::F_CEP, nullptr) << "the look-up form made for the call is gone";
    form->Free();
    form = nullptr;

    Entidade(45, "E", "78000-000");
    Abre(45);
    EXPECT_TRUE(form->GravaCliente());
    // The second request shows that the foreign client is also looked up. It passes because the
    // negative answer is not held against it, not because the question is skipped.
    EXPECT_EQ(servico.Requests().size(), 2u);
}

// The head office number is optional, and it is checked only for person type J. That is why 123
// passes for type F.
TEST_F(Entidade2ClienteGrava, TheHeadOfficeCNPJOfALegalPersonMustBeValid) {
    Entidade(43);
    Abre(43);
    // For 11.222.333/0001 the weighted sum is 102, remainder 3 by 11, which gives the check digit
    // 8. With the 8 added the sum is 120, remainder 10, which gives 1. So 81 is valid and 82 is
    // not. For 99.999.999/9999 the first digit would be 6, so 99 fails too.
    const struct {
        const char *tipo, *matriz;
        bool valido;
    } casos[] = {{"J", "", true},
                 {"F", "123", true},
                 {"J", "11.222.333/0001-81", true},
                 {"J", "11.222.333/0001-82", false},
                 {"J", "99.999.999/9999-99", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.matriz);
        Campo("TIPO_PESSOA").SetAsString(QString::fromLatin1(c.tipo));
        Campo("CGC_MATRIZ").SetAsString(QString::fromLatin1(c.matriz));
        if (!c.valido) dialogs.ExpectMessage("CNPJ Matriz inválido! ");
        EXPECT_EQ(form->ValidaCNPJMatriz(), c.valido);
    }
}

TEST_F(Entidade2ClienteGrava, EachNamedConstraintShowsItsMessageOnItsTabAndKeepsTheRowInEdit) {
    Entidade(44);
    Cliente(44);
    Abre(44);
    // The untouched row is saved first, so each failure below can only come from the one field its
    // case changes.
    ASSERT_TRUE(form->GravaCliente());
    form->qryCliente->Edit();
    const struct {
        std::function<void()> prepara;
        const char *mensagem, *aba;
    } casos[] = {
        {[&] { Campo("CODIGO_SITUACAO").SetAsInteger(99); }, "A situação do cliente não pode ser nula.", "tsDadosPessoais"},
        {[&] { Campo("TIPO_TROCA").Clear(); }, "O tipo de troca não pode estar indefinido.", "tsPreferencias"},
        {[&] { Campo("ESPECIE_PAGAMENTO").Clear(); }, "A espécie de pagamento não pode estar indefinida.", "tsPreferencias"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Every case starts on the credit tab, which none of them expects at the end. The tab
        // found after the error was therefore chosen by the error handling.
        form->PageControl1->SetActivePage(form->TbSCredito);
        c.prepara();
        dialogs.ExpectMessage(QString::fromUtf8(c.mensagem)).Caption("Mensagem");
        // The lambda drops the result of GravaCliente, so the false value comes from the call
        // being cut short and not from a refused save.
        EXPECT_FALSE(Passa([&] { form->GravaCliente(); }));
        EXPECT_EQ(form->PageControl1->ActivePage()->objectName(), QString::fromLatin1(c.aba));
        EXPECT_EQ(form->qryCliente->State(), db::DataSetState::Edit);
        Reinicia();
    }
    // CH and CO are the stored exchange type and payment kind, read as one text. They are still
    // there although the cases cleared both fields in the form, so none of the failed saves
    // reached the table.
    EXPECT_EQ(Valor("SELECT TIPO_TROCA || ESPECIE_PAGAMENTO FROM \"TARVO_FIN.CLIENTE\"").AsString(), "CHCO");
}

TEST_F(Entidade2ClienteGrava, AnyOtherWriteErrorIsShownWithTheDatabasesMessage) {
    Entidade(48);
    Abre(48);
    ASSERT_TRUE(Posta());  // a new row without its client code, which only the interim save gives
    // No text is given here because the message ends with the database's own wording. Only its
    // beginning is compared below, up to ORA-01400, Oracle's error for a null in a required
    // column.
    dialogs.ExpectMessage();
    EXPECT_FALSE(Passa([this] { form->qryCliente->ApplyUpdates(); }));
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    const QString texto = dialogs.Messages().last();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Erro durante a gravação dos dados.\rORA-01400"))) << texto.toStdString();
    EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error);
}

TEST_F(Entidade2ClienteGrava, SavingAChangedCreditLimitFilesOnePendingRequestAndAnUntouchedOneNone) {
    Entidade(45);
    Cliente(45);
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET LIMITE_CREDITO = 1000");
    Abre(45);
    auto* limite = dynamic_cast<ui::DBEdit*>(form->FindComponent(QStringLiteral("dbeLimiteCreditoAjustado")));
    ASSERT_NE(limite, nullptr);
    // Hands the form the limit as it is displayed now. The first save changes only the note, finds
    // the limit equal to this value and files no request.
    form->SetGuardaValorCredito(limite->Text());
    Campo("OBSERVACAO").SetAsString("SEM CREDITO NOVO");
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(form->ModalResult(), ui::mrOk);
    EXPECT_FALSE(form->SolicitouAlteracaoCredito());
    EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 0);

    form->qryCliente->Edit();
    // The adjusted limit moves to 2500 against the stored 1000, so this save files a request for
    // 2500, with P as its status.
    Campo("LIMITE_CREDITO_AJUSTADO").SetAsFloat(2500);
    form->B_GravaClick(form->B_Grava);
    EXPECT_TRUE(form->SolicitouAlteracaoCredito());
    ASSERT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 1);
    const auto pedido = [this](const char* coluna) {
        return Valor(QStringLiteral("SELECT %1 FROM \"TARVO_FIN.LIMITE_SOLICITACAO\"").arg(QLatin1String(coluna)));
    };
    EXPECT_EQ(pedido("CODIGO_CLIENTE").AsInteger(), 45);
    EXPECT_DOUBLE_EQ(pedido("VALOR_SOLICITADO").AsFloat(), 2500);
    EXPECT_EQ(pedido("SITUACAO").AsString(), "P");
    EXPECT_EQ(pedido("MOTIVO").AsString(), QStringLiteral("LIMITE DE CRÉDITO INICIAL"));
    EXPECT_EQ(pedido("ORIGEM").AsString(), "EN");
    EXPECT_EQ(pedido("USUARIO").AsString(), "DEMO");
    EXPECT_FALSE(pedido("DATA").IsNull());
}

TEST_F(Entidade2ClienteGrava, TheCloseQuestionSavesDiscardsOrStays) {
    Entidade(46);
    Cliente(46);
    Abre(46);
    // The answer Yes comes last because it saves the row, and the final check needs a row with
    // nothing left to ask. Each pass writes its own answer code into the note, so the stored text
    // tells which pass was saved.
    const struct {
        int resposta;
        bool fecha;
    } casos[] = {{ui::mrCancel, false}, {ui::mrNo, true}, {ui::mrYes, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        Campo("OBSERVACAO").SetAsString(QString::number(c.resposta));
        dialogs.ExpectMessage("Deseja gravar os dados?").Caption("Mensagem").Answer(c.resposta);
        bool fecha = true;
        form->FormCloseQuery(fecha);
        EXPECT_EQ(fecha, c.fecha);
    }
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM \"TARVO_FIN.CLIENTE\"").AsString(), QString::number(ui::mrYes));
    // Starts from false on purpose: with nothing to save the handler asks nothing and leaves the
    // argument as it was given.
    bool fecha = false;
    form->FormCloseQuery(fecha);  // saved: nothing to ask
    EXPECT_FALSE(fecha);
}

TEST_F(Entidade2ClienteGrava, ClosingAskForOwnerAndAgentWhereTheRegistrationTypeRequiresThem) {
    fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 7}, {"CODIGO", u"R"}, {"PROPRIETARIO", 1}, {"AGENTE_VENDA", 1}});
    Entidade(47);
    Cliente(47);
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET ID_TIPO_CADASTRO = 7");
    // Counted in days from 30/12/1899, 37992 is 06/01/2004, the first day on which owner and agent
    // are demanded.
    fx.Exec("UPDATE \"TARVO_VEN.ENTIDADE\" SET DATA_CADASTRO = 37992");
    Abre(47);
    const auto fecha = [this] {
        ui::CloseAction acao = ui::CloseAction::Hide;
        return Passa([&] { form->FormClose(form, acao); });
    };
    dialogs.ExpectMessage("É necessário incluir o proprietário");
    EXPECT_FALSE(fecha());
    Campo("CODIGO_TIPO_CLIENTE").SetAsInteger(14);
    dialogs.ExpectMessage("É necessário incluir o Agente de Venda!");
    EXPECT_FALSE(fecha()) << "a client of type 14 needs no owner, but an agent";
    fx.Insert("TARVO_FIN.CLIENTE_REPRESENTANTE", {{"ID_CLIENTE_REPRESENTANTE", 0}, {"CODIGO_CLIENTE", 47}});
    dialogs.ExpectMessage("É necessário incluir o Agente de Venda!");
    EXPECT_FALSE(fecha()) << "an agent row of id 0 is none";
    fx.Insert("TARVO_FIN.CLIENTE_REPRESENTANTE", {{"ID_CLIENTE_REPRESENTANTE", 3}, {"CODIGO_CLIENTE", 47}});
    EXPECT_TRUE(fecha());
    // The close that went through has also turned off the credit request button.
    EXPECT_FALSE(form->B_SolicitarCredito->Enabled());

    // Type 2 would need an owner again, so only the earlier date can let this close pass. The
    // entity query is closed and opened because it still holds the old date after the direct
    // update.
    Campo("CODIGO_TIPO_CLIENTE").SetAsInteger(2);
    fx.Exec("UPDATE \"TARVO_VEN.ENTIDADE\" SET DATA_CADASTRO = 37991");
    master->qryEntidade->Close();
    master->qryEntidade->Open();
    EXPECT_TRUE(fecha()) << "an entity registered up to 05/01/2004 is not asked";
}

}  // namespace
