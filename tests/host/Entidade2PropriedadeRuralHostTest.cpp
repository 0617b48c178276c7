// Rural properties from the host: Ventrel_3 bound to a fresh demo database in the
// agribusiness demo company, the demo client 6701 opened from the registry's list,
// a property added on the "Propriedades Rurais" tab with one crop and one plot, the
// crop's variety then changed; a second connection reads the property, the crop
// with its new variety and the plot.
#include "Entidade2ClienteHostFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

constexpr int kCliente = 6701;

QString U(const char* s) { return QString::fromUtf8(s); }

class Entidade2PropriedadeRuralHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    testsupport::ScopedEnv empresa{"TARVO_SESSION_COMPANY", "31"};  // the company whose line of business is "AGRI"
    // A crop's record form: its crop code (a new crop) and its variety code typed,
    // each field left as the clerk leaves it, and saved.
    void Cultura(const char* cultura, const char* variedade) {
        dialogs.ExpectModal(QStringLiteral("F_PropriedadeRuralCulturaDetalhe"), [=](ui::Form& c) {
            ui::FormDriver d(c);
            if (cultura) d.Type(QStringLiteral("DBEdit6"), U(cultura));
            d.Focus(QStringLiteral("DBEdit7"));
            d.Press(Qt::Key_A, Qt::ControlModifier);  // the code shown is typed over
            d.TypeText(U(variedade));
            d.Focus(QStringLiteral("DBEdit3"));
            if (cultura) d.Type(QStringLiteral("DBEdit3"), QStringLiteral("HA"));
            d.Click(QStringLiteral("B_Grava"));
        });
    }
};

TEST_F(Entidade2PropriedadeRuralHost, APropertyWithACropAndAPlotIsStoredAndTheCropsNewVarietyToo) {
    NoCliente(kCliente, "TabPropriedade", [&](ui::Form& f) {
        ui::FormDriver c(f);
        ASSERT_TRUE(c.Get<ui::TabSheet>(QStringLiteral("TabPropriedade")).TabVisible()) << "an AGRI company";
        db::DataSet& propriedades = *c.Get<ui::DBGrid>(QStringLiteral("grdPropriedade")).DataSet();
        EXPECT_EQ(propriedades.RecordCount(), 1) << "the demo client's farm";
        dialogs.ExpectModal(QStringLiteral("F_PropriedadeRuralDetalhe"), [&](ui::Form& p) {
            ui::FormDriver d(p);
            auto aba = [&](const char* nome) {
                d.Get<ui::PageControl>(QStringLiteral("PageControl1"))
                    .SetActivePage(&d.Get<ui::TabSheet>(QString::fromLatin1(nome)));
            };
            db::DataSet& culturas = *d.Get<ui::DBGrid>(QStringLiteral("grdCultura")).DataSet();
            db::DataSet& talhoes = *d.Get<ui::DBGrid>(QStringLiteral("grdTalhao")).DataSet();
            d.Type(QStringLiteral("DBEditNome"), QStringLiteral("FAZENDA HOST"));
            aba("tsCultura");
            Cultura("SOJ", "SOJ-P");
            d.Click(QStringLiteral("B_AdicionaCultura"));
            ASSERT_EQ(culturas.RecordCount(), 1);
            aba("tsTalhao");
            dialogs.ExpectModal(QStringLiteral("F_PropriedadeRuralTalhaoDetalhe"), [](ui::Form& t) {
                ui::FormDriver dt(t);
                dt.Type(QStringLiteral("DBEdit1"), U("TALHÃO HOST"));
                dt.Type(QStringLiteral("DBEdit3"), QStringLiteral("HA"));
                dt.Type(QStringLiteral("DBEdit12"), QStringLiteral("SOJ"));
                dt.Type(QStringLiteral("DBEdit8"), QStringLiteral("SOJ-P"));
                dt.Click(QStringLiteral("B_Grava"));
            });
            d.Click(QStringLiteral("B_AdicionaTalhao"));
            ASSERT_EQ(talhoes.RecordCount(), 1);
            aba("tsCultura");
            Cultura(nullptr, "SOJ-T");
            d.Click(QStringLiteral("B_ModificaCultura"));
            d.Click(QStringLiteral("B_Grava"));
            if (p.isVisible()) d.Click(QStringLiteral("B_Sair"));
        });
        c.Click(QStringLiteral("B_AdicionaPropriedade"));
        EXPECT_EQ(propriedades.RecordCount(), 2);
    });
    database.reset();  // the host has let the database go
    const QStringList propriedade =
        Linhas(QStringLiteral("SELECT ID_PROPRIEDADE_RURAL, CODIGO_PROPRIEDADE_RURAL, TIPO_POSSE FROM "
                              "\"TARVO_AGR.PROPRIEDADE_RURAL\" WHERE ID_ENTIDADE = %1 AND NOME = 'FAZENDA HOST'")
                   .arg(kCliente));
    ASSERT_EQ(propriedade.size(), 1);
    const QString id = propriedade.first().section(u'|', 0, 0);
    EXPECT_EQ(propriedade.first(), id + u'|' + id + QStringLiteral("|P")) << "its code is its key";
    EXPECT_EQ(Linhas(QStringLiteral("SELECT C.CODIGO_CULTURA, V.CODIGO_VARIEDADE, R.SAFRA_SAFRINHA, R.UNIDADE_PLANTIO "
                                    "FROM \"TARVO_AGR.PROPRIEDADE_RURAL_CULTURA\" R "
                                    "JOIN \"TARVO_AGR.CULTURA\" C ON C.ID_CULTURA = R.ID_CULTURA "
                                    "JOIN \"TARVO_AGR.VARIEDADE\" V ON V.ID_VARIEDADE = R.ID_VARIEDADE "
                                    "WHERE R.ID_PROPRIEDADE_RURAL = %1")
                         .arg(id)),
              QStringList{QStringLiteral("SOJ|SOJ-T|1|HA")})
        << "the crop with its new variety";
    EXPECT_EQ(Linhas(QStringLiteral("SELECT T.NOME, T.UNIDADE_AREA, C.CODIGO_CULTURA, V.CODIGO_VARIEDADE "
                                    "FROM \"TARVO_AGR.TALHAO\" T "
                                    "JOIN \"TARVO_AGR.CULTURA\" C ON C.ID_CULTURA = T.ID_CULTURA_ATUAL "
                                    "JOIN \"TARVO_AGR.VARIEDADE\" V ON V.ID_VARIEDADE = T.ID_VARIEDADE_ATUAL "
                                    "WHERE T.ID_PROPRIEDADE_RURAL = %1")
                         .arg(id)),
              QStringList{U("TALHÃO HOST|HA|SOJ|SOJ-P")});
}

}  // namespace
