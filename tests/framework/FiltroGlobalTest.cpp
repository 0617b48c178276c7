// The filter builders on the demo table: the operator buttons bind each typed
// value with its column's type, a typed criterion is accepted only in the safe
// form, every statement is tried before use, and a refused or failing one never
// reaches the list.
#include "DemoPesquisa.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "platform/db/Query.h"
#include "tests/platform/ui/ClippedControls.h"

namespace {

using C_FiltroGlobal::TF_FiltroGlobal;
using C_FiltroGlobal2::TF_FiltroGlobal2;
using ui::FormDriver;

const QString kSqlLista = QStringLiteral("SELECT CODIGO, NOME, CIDADE, VALOR, DATA_CADASTRO FROM TARVO.DEMO_PESQUISA");

class Filtro : public DemoPesquisa {
protected:
    void SetUp() override {
        DemoPesquisa::SetUp();
        lista.SetDatabase(&dataModule->Database1);
        lista.SQL().SetText(kSqlLista);
        lista.Open();
        filtro.SQL_MAINTABLE = kSqlLista;
    }
    // Runs what the list form runs with the dialog's answer; the codes it finds.
    QStringList Aplica(const QString& sql) {
        db::Query q(dataModule->Database1);
        q.SQL().SetText(sql);
        for (const auto& p : filtro.ParametersValues) {
            q.ParamByName(p.Nome).SetDataType(p.Tipo);
            q.ParamByName(p.Nome).SetValue(p.Valor);
        }
        q.Open();
        QStringList c;
        for (; !q.Eof(); q.Next()) c << q.FieldByName("CODIGO").AsString();
        return c;
    }
    // One operator button on a column with the typed answers, then OK.
    QString ComBotao(const QString& coluna, const QString& botao, const QStringList& valores) {
        dialogs.ExpectModal("F_FiltroGlobal", [&](ui::Form& f) {
            FormDriver d(f);
            filtro.ListFieldWhere->Select(coluna);
            for (const QString& v : valores) dialogs.ExpectInput().Value(v);
            d.Click(botao);
            d.Click("B_OK");
        });
        return filtro.Filtro(lista, false);
    }

    db::Query lista;
    TF_FiltroGlobal filtro;
};

struct CasoBotao {
    const char* nome;
    const char* coluna;
    const char* botao;
    QStringList valores;
    QStringList codigos;
};

TEST_F(Filtro, OperatorButtonsBindTheValueWithTheColumnsType) {
    const CasoBotao casos[] = {
        {"text with a quote", "NOME", "SpeedButton3", {"O'BRIEN FERRAGENS"}, {"1"}},
        {"text with SQL words", "NOME", "SpeedButton3", {"x' OR '1'='1"}, {}},
        {"contains a percent sign", "NOME", "SpeedButton11", {"50%"}, {"2"}},
        {"starts with an accent", "NOME", "SpeedButton7", {"JOSÉ"}, {"3"}},
        {"ends with", "CIDADE", "SpeedButton10", {"abá"}, {"1", "3"}},
        {"a number typed with a decimal comma", "VALOR", "SpeedButton16", {"99,9"}, {"1", "4"}},
        {"a date", "DATA_CADASTRO", "SpeedButton15", {"01/03/2024"}, {"4", "5"}},
        {"a period of dates", "DATA_CADASTRO", "SpeedButton12", {"01/01/2024", "29/02/2024"}, {"1", "2"}},
        {"an integer", "CODIGO", "SpeedButton6", {"3"}, {"1", "2", "4", "5"}},
    };
    for (const CasoBotao& c : casos) {
        SCOPED_TRACE(c.nome);
        filtro.MemoWhere->SetText(QString());
        const QString sql = ComBotao(QString::fromLatin1(c.coluna), QString::fromLatin1(c.botao), c.valores);
        for (const QString& v : c.valores) EXPECT_FALSE(sql.contains(v)) << "values are parameters: " << sql.toStdString();
        EXPECT_EQ(Aplica(sql), c.codigos) << sql.toStdString();
    }
}

TEST_F(Filtro, BothPagesShowTheCaptionsOverTheirListsUncut) {
    filtro.ListFieldOrderSelect->SetCommaText(R"("CIDADE desc",CODIGO)");
    dialogs.ExpectModal("F_FiltroGlobal", [&](ui::Form& f) {
        FormDriver d(f);
        QStringList legendas;
        for (const char* nome : {"ListFieldWhere_Label", "MemoWhere_Label", "ListFieldOrder_Label", "ListFieldOrderSelect_Label"})
            legendas << d.Get<ui::Label>(nome).Caption();
        EXPECT_EQ(legendas, (QStringList{"Campos disponíveis", "Critério", "Campos disponíveis", "Classificar por"}));
        for (int pagina : {0, 1}) {
            filtro.PageControl1->SetActivePageIndex(pagina);
            FormDriver::ProcessEvents();
            EXPECT_EQ(uitest::Clipped(&f), QStringList{}) << "page " << pagina;
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/ui-snapshots/dialogo-filtro-%1.png").arg(pagina + 1)));
        }
        d.Click("B_Cancela");
    });
    filtro.Filtro(lista, false);
}

TEST_F(Filtro, AnInvalidDateIsRefusedAndNothingIsAppended) {
    dialogs.ExpectModal("F_FiltroGlobal", [&](ui::Form& f) {
        FormDriver d(f);
        filtro.ListFieldWhere->Select("DATA_CADASTRO");
        dialogs.ExpectInput().Value("31/02/2024");
        dialogs.ExpectMessage("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
        // Inside a test's script the silent end of the click reaches the script.
        EXPECT_THROW(d.Click("SpeedButton3"), Abort);
        EXPECT_EQ(filtro.MemoWhere->Text(), "");
        d.Click("B_Cancela");
    });
    EXPECT_EQ(filtro.Filtro(lista, false), lista.SQL().Text()) << "cancel gives the list's own statement";
}

TEST_F(Filtro, TypedCriteriaAreAcceptedOnlyInTheSafeForm) {
    struct Caso {
        const char* criterio;
        bool aceito;
        QStringList codigos;
    };
    const Caso casos[] = {
        {R"("CIDADE" = 'Cuiabá' AND VALOR > 100)", true, {"1"}},
        {R"(UPPER(NOME) LIKE '%O''B%' OR CODIGO IN (4, 5))", true, {"1", "4", "5"}},
        {R"(NOT (VALOR BETWEEN 1 AND 200) AND DATA_CADASTRO IS NOT NULL)", true, {"4", "5"}},
        {"DATA_CADASTRO >= TO_DATE('01/03/2024', 'DD/MM/YYYY') AND NVL(VALOR, 0) < 1000", true, {"5"}},
        {"1=1) OR (1=1", false, {}},
        {"CODIGO = 1; DELETE FROM TARVO.DEMO_PESQUISA", false, {}},
        {"CODIGO IN (SELECT CODIGO FROM TARVO.DEMO_PESQUISA)", false, {}},
        {"SENHA = 'x'", false, {}},
        {"CODIGO = 1 UNION SELECT 1 FROM DUAL", false, {}},
        {"TARVO.PKG_TARVO.GET_EMPRESA = 1", false, {}},
        {"LOWER(NOME) = 'a' OR 1 = 1 --", true, {"1", "2", "3", "4", "5"}},
        {"CODIGO = :OUTRO", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.criterio);
        filtro.MemoWhere->SetText(QString::fromUtf8(c.criterio));
        if (c.aceito) {
            const QString sql = filtro.Filtro(lista, true);
            EXPECT_FALSE(sql.contains(u'\'')) << "literals are bound: " << sql.toStdString();
            EXPECT_EQ(Aplica(sql), c.codigos);
        } else {
            dialogs.ExpectMessage();
            EXPECT_THROW(filtro.Filtro(lista, true), Abort);
            ASSERT_FALSE(dialogs.Shown().empty());
            const QString texto = dialogs.Shown().back().text;
            EXPECT_TRUE(texto.startsWith("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"));
            EXPECT_TRUE(texto.contains("Critério não permitido")) << texto.toStdString();
        }
    }
    EXPECT_EQ(fx.Count("TARVO.DEMO_PESQUISA"), 5);
}

TEST_F(Filtro, HiddenRunBuildsFromCriterionSortAndExtraCondition) {
    filtro.MemoWhere->SetText(QString());
    filtro.ListFieldOrderSelect->SetCommaText(R"("CIDADE desc",CODIGO)");  // as the list form keeps it
    EXPECT_EQ(filtro.Filtro(lista, true), "SELECT * FROM ( " + kSqlLista +
                                              ") X/* Clausula ORDER BY */ order by \"CIDADE\" desc, \"CODIGO\"");
    EXPECT_EQ(filtro.ListFieldOrder->Items(), (QStringList{"DATA_CADASTRO", "NOME", "VALOR"}));
    filtro.ListFieldOrderSelect->SetItems({});
    filtro.CONDICAO_EXTRA = QStringLiteral("CODIGO <> 4");  // the caller's own code
    filtro.MemoWhere->SetText(QStringLiteral("CODIGO >= 4"));
    const QString sql = filtro.Filtro(lista, true);
    EXPECT_TRUE(sql.endsWith(") X where (CODIGO >= :FILTRO_1) AND (CODIGO <> 4)")) << sql.toStdString();
    EXPECT_EQ(Aplica(sql), (QStringList{"5"}));
    filtro.CONDICAO_EXTRA.clear();
    filtro.MemoWhere->SetText(QString());
    EXPECT_EQ(filtro.Filtro(lista, true), "SELECT * FROM ( " + kSqlLista + ") X") << "no WHERE, no ORDER BY";
}

TEST_F(Filtro, AStatementTheDatabaseRejectsKeepsTheDialogOpen) {
    filtro.SQL_MAINTABLE = QStringLiteral("SELECT CODIGO, NOME FROM TARVO.TABELA_QUE_NAO_EXISTE");
    dialogs.ExpectModal("F_FiltroGlobal", [&](ui::Form& f) {
        dialogs.ExpectMessage();
        EXPECT_THROW(FormDriver(f).Click("B_OK"), Abort);
        EXPECT_FALSE(f.ModalFinished()) << "the dialog stays open";
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Erro no filtro!"));
        FormDriver(f).Click("B_Cancela");
    });
    filtro.Filtro(lista, false);
}

class Filtro2 : public DemoPesquisa {
protected:
    void SetUp() override {
        DemoPesquisa::SetUp();
        lista.SetDatabase(&dataModule->Database1);
        lista.SQL().Assign({"SELECT * FROM (SELECT * FROM TARVO.DEMO_PESQUISA WHERE ATIVO >= :MINIMO)",
                            "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY CODIGO"});
        lista.ParamByName("MINIMO").SetAsInteger(0);
        lista.Open();
        filtro = std::make_unique<TF_FiltroGlobal2>();  // once the library is bound, as the list forms make it
    }

public:
    void Linha(const char* conector, const char* campo, const char* operador, const QString& v1, const QString& v2 = {}) {
        auto& q = filtro->Q_Criterio;
        q.Append();
        q.FieldByName("CONECTOR").SetAsString(QString::fromLatin1(conector));
        q.FieldByName("CAMPO").SetAsString(QString::fromLatin1(campo));
        q.FieldByName("OPERADOR").SetAsString(QString::fromLatin1(operador));
        q.FieldByName("VALOR1").SetAsString(v1);
        q.FieldByName("VALOR2").SetAsString(v2);
        q.Post();
    }

protected:
    QStringList Codigos() {
        QStringList c;
        for (lista.First(); !lista.Eof(); lista.Next()) c << lista.FieldByName("CODIGO").AsString();
        return c;
    }
    void Confirma() {
        dialogs.ExpectModal("F_FiltroGlobal2", [](ui::Form& f) { FormDriver(f).Click("B_OK"); });
        filtro->Filtro(lista);
    }
    db::Query lista;
    std::unique_ptr<TF_FiltroGlobal2> filtro;
};

TEST_F(Filtro2, EachOperatorBindsItsValuesTypedAfterTheColumn) {
    struct Caso {
        const char* nome;
        std::function<void(Filtro2&)> linhas;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"equal text with a quote", [](Filtro2& t) { t.Linha("E", "NOME", "IGUAL", "O'BRIEN FERRAGENS"); }, {"1"}},
        {"contains a percent sign", [](Filtro2& t) { t.Linha("E", "NOME", "CONTENDO", "50%"); }, {"2"}},
        {"starts with, or ends with",
         [](Filtro2& t) {
             t.Linha("E", "NOME", "INICIADO", "JOSÉ");
             t.Linha("OU", "CIDADE", "FINALIZADO", "res");
         },
         {"3", "5"}},
        {"between dates", [](Filtro2& t) { t.Linha("E", "DATA_CADASTRO", "ENTRE", "01/01/2024", "29/02/2024"); }, {"1", "2"}},
        {"in a list of three", [](Filtro2& t) { t.Linha("E", "CODIGO", "DENTRO", "1, 3,5"); }, {"1", "3", "5"}},
        {"greater with a decimal comma and different",
         [](Filtro2& t) {
             t.Linha("E", "VALOR", "MAIOR IGUAL", "99,9");
             t.Linha("E", "CODIGO", "DIFERENTE", "4");
         },
         {"1", "2"}},
        {"null", [](Filtro2& t) { t.Linha("E", "NOME", "NULO", ""); }, {}},
        {"SQL words are data", [](Filtro2& t) { t.Linha("E", "NOME", "IGUAL", "x' OR '1'='1"); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        while (!filtro->Q_Criterio.IsEmpty()) filtro->Q_Criterio.Delete();
        c.linhas(*this);
        Confirma();
        EXPECT_TRUE(filtro->OK);
        EXPECT_EQ(Codigos(), c.codigos) << lista.SQL().Text().toStdString();
        EXPECT_FALSE(lista.SQL().Text().contains(u'\''));
        EXPECT_EQ(lista.SQL().ToStringList().last(), "ORDER BY CODIGO") << "the sort part stays";
    }
}

TEST_F(Filtro2, NoRowsRemoveTheConditionAndAFailingTrialChangesNothing) {
    Linha("E", "CODIGO", "IGUAL", "2");
    Confirma();
    EXPECT_EQ(Codigos(), (QStringList{"2"}));
    while (!filtro->Q_Criterio.IsEmpty()) filtro->Q_Criterio.Delete();
    Confirma();
    EXPECT_EQ(Codigos(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(lista.SQL().ToStringList(),
              (QStringList{"SELECT * FROM (SELECT * FROM TARVO.DEMO_PESQUISA WHERE ATIVO >= :MINIMO)",
                           "/* Clausula ORDER BY */", "ORDER BY CODIGO"}));

    lista.Close();
    lista.SQL().Assign({"SELECT * FROM TARVO.DEMO_PESQUISA", "/* Clausula WHERE */", "/* Clausula ORDER BY */"});
    lista.Open();
    Linha("E", "VALOR", "IGUAL", "abc");  // no number: the trial fails
    const QString antes = lista.SQL().Text();
    dialogs.ExpectModal("F_FiltroGlobal2", [](ui::Form& f) { FormDriver(f).Click("B_OK"); });
    dialogs.ExpectMessage("Erro no Critério de Seleção!");
    filtro->Filtro(lista);
    EXPECT_FALSE(filtro->OK);
    EXPECT_EQ(lista.SQL().Text(), antes);
}

TEST_F(Filtro2, TheDialogShowsTitlesRowsAndNavigatorUncut) {
    Linha("E", "NOME", "CONTENDO", "FERRAGENS");
    Linha("OU", "DATA_CADASTRO", "ENTRE", "01/01/2024", "29/02/2024");
    Linha("E", "CODIGO", "DENTRO", "1, 3, 5");
    dialogs.ExpectModal("F_FiltroGlobal2", [&](ui::Form& f) {
        FormDriver d(f);
        EXPECT_EQ(uitest::Clipped(&f), QStringList{});
        QStringList titulos;
        for (const char* nome : {"lbCriterio", "DBComboBox1_Label", "DBComboBox2_Label", "DBEdit1_Label"})
            titulos << d.Get<ui::Label>(nome).Caption();
        EXPECT_EQ(titulos, (QStringList{"Critério de Seleção", "Campo", "Operador", "Valor"}));
        EXPECT_TRUE(filtro->DBNavigator1->Button(ui::NavigateButton::Insert)->isVisible());
        EXPECT_FALSE(filtro->DBNavigator1->Button(ui::NavigateButton::Next)->isVisible());
        EXPECT_EQ(filtro->DBCtrlGrid1->RowCount(), 8);
        EXPECT_TRUE(ui::SaveFormPng(f, TARVO_BINARY_DIR "/ui-snapshots/dialogo-filtro2.png"));
        d.Click("DBNavigator1_nbDelete");
        EXPECT_EQ(filtro->Q_Criterio.RecordCount(), 2) << "a row goes without a question";
        d.Click("B_Cancela");
    });
    filtro->Filtro(lista);
}

TEST_F(Filtro2, ANullRowEmptiesItsValuesAndANewRowTakesTheDefaults) {
    dialogs.ExpectModal("F_FiltroGlobal2", [&](ui::Form& f) {
        FormDriver d(f);
        d.Click("DBNavigator1_nbInsert");
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("CONECTOR").AsString(), "E");
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
        EXPECT_EQ(filtro->Q_Criterio.FieldByName("CAMPO").AsString(), "CODIGO");
        filtro->Q_Criterio.FieldByName("VALOR1").SetAsString("5");
        filtro->Q_Criterio.FieldByName("VALOR2").SetAsString("6");
        filtro->Q_Criterio.FieldByName("OPERADOR").SetAsString("NULO");
        filtro->DBComboBox2->SetText("NULO");
        filtro->DBComboBox2Change(filtro->DBComboBox2);
        EXPECT_TRUE(filtro->Q_Criterio.FieldByName("VALOR1").IsNull());
        EXPECT_TRUE(filtro->Q_Criterio.FieldByName("VALOR2").IsNull());
        filtro->DBEdit1Click(filtro->DBEdit1);
        EXPECT_TRUE(filtro->DBEdit1->ReadOnly());
        filtro->DBEdit2Click(filtro->DBEdit2);
        EXPECT_TRUE(filtro->DBEdit2->ReadOnly());
        d.Click("B_Cancela");
    });
    filtro->Filtro(lista);
    EXPECT_FALSE(filtro->OK);
}

}  // namespace
