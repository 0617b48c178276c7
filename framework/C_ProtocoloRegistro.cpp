#include "framework/C_ProtocoloRegistro.h"

#include <memory>
#include <stdexcept>

#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Connection.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"

namespace C_ProtocoloRegistro {

const QString SQL_DIREITOS = QStringLiteral(
    "SELECT NVL(tarvo.pkg_tarvo.get_NO_INSERT,0) NO_INSERT, NVL(tarvo.pkg_tarvo.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(tarvo.pkg_tarvo.get_NO_DELETE,0) NO_DELETE from DUAL");

namespace {

TDireitos Direitos(std::unique_ptr<db::Query> q) {
    q->SQL().Add(SQL_DIREITOS);
    q->Open();
    TDireitos d;
    d.NO_Insert = q->FieldByName(QStringLiteral("NO_INSERT")).AsInteger() == 1;
    d.NO_Update = q->FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 1;
    d.NO_Delete = q->FieldByName(QStringLiteral("NO_DELETE")).AsInteger() == 1;
    return d;
}

}  // namespace

TDireitos LeDireitos() {
    return Direitos(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base")));
}

TDireitos LeDireitos(db::Database& banco) { return Direitos(std::make_unique<db::Query>(banco)); }

namespace {

void Trava(ui::Component& c, const QString& classe) {
    if (classe == QLatin1String("TDBGrid"))
        static_cast<ui::DBGrid&>(c).SetReadOnly(true);
    else if (classe == QLatin1String("TSpeedButton"))
        static_cast<ui::SpeedButton&>(c).SetEnabled(false);
    else
        static_cast<ui::MenuItem&>(c).SetEnabled(false);
}

TSavedObject Estado(ui::Component& c, const QString& classe) {
    TSavedObject e;
    e.SavedObject = c.Object();
    e.SavedClass = classe;
    if (classe == QLatin1String("TDBGrid"))
        e.ReadOnly = static_cast<ui::DBGrid&>(c).ReadOnly();
    else if (classe == QLatin1String("TSpeedButton"))
        e.Enabled = static_cast<ui::SpeedButton&>(c).Enabled();
    else
        e.Enabled = static_cast<ui::MenuItem&>(c).Enabled();
    return e;
}

}  // namespace

void AplicaBloqueio(ui::Form& form, TSavedObjects& saved, int& count, const QString& exceptButton,
                    const QString& exceptItem) {
    const bool jaTravado = count > 0;
    if (saved.size() < std::size_t(SavedObjectsInicial)) saved.resize(SavedObjectsInicial);
    if (form.OnShow || !jaTravado) saved[0].OnShow = std::move(form.OnShow);
    form.OnShow = nullptr;
    if (!jaTravado) count = 1;
    for (ui::Component* c : form.Components()) {
        const QString classe = c->ClassName();
        const bool alvo = (classe == QLatin1String("TSpeedButton") && c->Name() != exceptButton) ||
                          (classe == QLatin1String("TMenuItem") && c->Name() != exceptItem) ||
                          classe == QLatin1String("TDBGrid");
        if (!alvo) continue;
        if (!jaTravado) {
            if (std::size_t(count) >= saved.size()) saved.resize(saved.size() * 2);
            saved[std::size_t(count++)] = Estado(*c, classe);
        }
        Trava(*c, classe);
    }
}

void LiberaBloqueio(ui::Form& form, TSavedObjects& saved, int& count) {
    for (int i = 0; i < count; ++i) {
        TSavedObject& e = saved[std::size_t(i)];
        if (i == 0) {
            form.OnShow = e.OnShow;
            continue;
        }
        auto* c = ui::AsComponent(e.SavedObject.data());
        if (!c) continue;
        if (e.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<ui::SpeedButton*>(c)->SetEnabled(e.Enabled);
        else if (e.SavedClass == QLatin1String("TMenuItem"))
            static_cast<ui::MenuItem*>(c)->SetEnabled(e.Enabled);
        else if (e.SavedClass == QLatin1String("TDBGrid"))
            static_cast<ui::DBGrid*>(c)->SetReadOnly(e.ReadOnly);
    }
    count = 0;
}

namespace {

void EmTransacao(db::Query& tabela, const std::function<void()>& passos, const std::function<void()>& aoFalhar) {
    db::Connection& conexao = tabela.GetConnection();
    if (!conexao.InTransaction()) conexao.StartTransaction();
    try {
        passos();
        if (conexao.InTransaction()) conexao.Commit();
    } catch (...) {
        if (conexao.InTransaction()) conexao.Rollback();
        aoFalhar();
        throw;
    }
    tabela.CommitUpdates();
}

}  // namespace

void GravaEmTransacao(db::Query& tabela, const std::function<void(int)>& onCommit,
                      const std::function<void()>& voltaEdicao) {
    EmTransacao(
        tabela,
        [&] {
            tabela.Post();
            tabela.ApplyUpdates();
            if (onCommit) onCommit(0);
        },
        voltaEdicao);
}

void ExcluiEmTransacao(db::Query& tabela, const std::function<void(int)>& onCommit) {
    EmTransacao(
        tabela,
        [&] {
            tabela.Delete();
            tabela.ApplyUpdates();
            if (onCommit) onCommit(1);
        },
        [&] { tabela.CancelUpdates(); });
}

bool DadosAlterados(db::Query* tabela, bool NO_Update) {
    if (!tabela || NO_Update || !tabela->CachedUpdates()) return false;
    return tabela->UpdatesPending() || U_TARVO::RegistroAlterado(tabela);
}

db::Query* ReordenaPelaColuna(ui::GridColumn& coluna, const std::function<void(db::Lines& sql)>& ordena) {
    ui::HourGlass ampulheta;
    auto* consulta = dynamic_cast<db::Query*>(coluna.Grid().DataSet());
    if (!consulta) return nullptr;
    consulta->Close();
    ordena(consulta->SQL());
    consulta->Open();
    return consulta;
}

void HabilitaComandos(const TComandosDaLista& c, bool temLinhas, bool NO_Insert, bool NO_Delete) {
    c.novo->SetEnabled(!NO_Insert);
    const auto habilita = [](ui::SpeedButton* b, bool on) {
        if (b->Visible()) b->SetEnabled(on);
    };
    habilita(c.altera, temLinhas);
    habilita(c.exclui, temLinhas && !NO_Delete);
    habilita(c.imprime, temLinhas);
    c.novoItem->SetEnabled(c.novo->Enabled());
    c.alteraItem->SetEnabled(c.altera->Enabled());
    c.excluiItem->SetEnabled(c.exclui->Enabled());
    c.imprimeItem->SetEnabled(c.imprime->Enabled());
}

ui::FormTable ComandosDaLista(const ui::FormTable& busca, const char* dicaSair) {
    ui::FormTable t = {Telas::Botao("B_Novo", "&Novo", QStringLiteral("Cria um novo registro")),
                       Telas::Botao("B_Altera", "&Altera", QStringLiteral("Altera o registro corrente")),
                       Telas::Botao("B_Exclui", "&Exclui", QStringLiteral("Exclui o registro corrente"))};
    t.insert(t.end(), busca.begin(), busca.end());
    t.insert(t.end(), {Telas::Botao("B_Filtro", "&Filtro", QStringLiteral("Filtra os dados")),
                       Telas::Botao("B_Print", "&Imprime", QStringLiteral("Imprime relatório de conferência")),
                       Telas::Botao("B_Sair", "&Sair", QString::fromUtf8(dicaSair))});
    return t;
}

void Destaca(ui::SpeedButton& botao) {
    botao.SetFontBold(true);
    botao.SetFontColor(QColor(0, 0, 128));
    botao.SetFlat(true);
}

void LigaBotoes(ui::Form& form, std::initializer_list<std::pair<ui::SpeedButton**, const char*>> botoes) {
    for (const auto& [membro, nome] : botoes) {
        *membro = form.Find<ui::SpeedButton>(QString::fromLatin1(nome));
        if (!*membro) throw std::logic_error(std::string("the form has no button ") + nome);
        Destaca(**membro);
    }
}

}  // namespace C_ProtocoloRegistro
