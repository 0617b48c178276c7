#pragma once
// A screen as data: the components of a form in one table, in tab order, each with
// the container it sits in. A form's unit declares its table with designated
// initialisers, so the compiler checks every entry:
//
//   const std::vector<ui::ComponentDescription> kTela = {
//       {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
//       {.name = "tsGeral", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Geral"},
//       {.name = "dbeNome", .kind = ui::Kind::DBEdit, .parent = "tsGeral", .caption = "Nome",
//        .source = "dsCliente", .field = "NOME", .width = 40},
//   };
//
// A look-up (a code with its search button and description) is one entry: the
// code's, with the parts beside it:
//
//       {.name = "dbeCodigoPais", .kind = ui::Kind::DBEdit, .parent = "pnlVenda", .caption = "País",
//        .source = "DS_MainTable", .field = "CODIGO_PAIS", .width = 8,
//        .beside = {{.name = "b_pais", .kind = ui::Kind::SpeedButton, .caption = "..."},
//                   {.name = "dbeDescricaoPais", .kind = ui::Kind::DBEdit, .source = "DS_MainTable",
//                    .field = "DESCRICAO_PAIS", .width = 30, .readOnly = true}}},
//
// (ui::SearchButton and ui::Description below make the two parts).
//
// Texts are the Portuguese ones; the other languages come from the form's
// translation file under the same keys (see FormBuilder.h). Nothing here is a
// coordinate: FormBuilder places the components with Qt layouts.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/ColumnEditor.h"

namespace ui {

// The control a table entry creates (the VCL class it stands for in brackets).
enum class Kind {
    Label,             // TLabel
    Edit,              // TEdit
    Memo,              // TMemo
    CheckBox,          // TCheckBox
    RadioGroup,        // TRadioGroup
    RadioButton,       // TRadioButton: the buttons of one container exclude each other
    ComboBox,          // TComboBox, drop-down list
    Button,            // TButton
    SpeedButton,       // TSpeedButton
    DateEdit,          // TDateEdit
    CurrencyEdit,      // TCurrencyEdit
    Image,             // TImage
    DBEdit,            // TDBEdit
    DBMemo,            // TDBMemo
    DBText,            // TDBText
    DBCheckBox,        // TDBCheckBox, "1"/"0" unless items say otherwise
    DBRadioGroup,      // TDBRadioGroup, items with their values
    DBComboBox,        // TDBComboBox, drop-down list; items with their values
    DBLookupComboBox,  // TDBLookupComboBox: look-up source with its list fields
    DBDateEdit,        // TDBDateEdit, with its calendar pop-up
    DBCurrencyEdit,    // TcxDBCurrencyEdit
    DBButtonEdit,      // TcxDBButtonEdit: search button and F3
    DBImage,           // TDBImage
    DBGrid,            // TDBGrid with its column table
    PageControl,       // TPageControl
    TabSheet,          // TTabSheet (parent: a page control)
    GroupBox,          // TGroupBox
    Panel,             // TPanel, no bevel
    Splitter,          // TSplitter: its children (panels) are its sides
    ListBox,           // TListBox
    DBNavigator,       // TDBNavigator: items name the buttons shown (nbInsert, …)
    DBCtrlGrid,        // TDBCtrlGrid: its children are the controls of one row;
                       // `lines` rows shown
    LevelGrid,         // TcxGrid of detail levels (see `levels`); caption: the
                       // new-row line's text ("" : none)
    SpinEdit,          // TSpinEdit: a whole number
    TimeEdit,          // a time edit of hours and minutes (TAdrockDateTimeEdit)
    CalcEdit,          // TRxCalcEdit: a currency edit with the calculator drop-down
    DBCalcEdit,        // TRxDBCalcEdit: the data-aware currency edit with it
};

// How a container places its children, in table order.
enum class Arrange {
    Fields,  // label and control pairs aligned in a grid of `fieldColumns` pairs
    Row,     // side by side, a control's label before it
    Column,  // one under the other, a control's label over it
};

// An item of a radio group or combo box: its caption and the value the field holds
// for it ("" value: the caption itself). For a check box, the checked and unchecked
// values are the first and second items' values.
struct ItemDescription {
    QString caption{};
    QString value{};
};

// Where a look-up combo takes its rows: a data source the form registered with the
// builder, the key field written into the data field, and the fields listed (the
// first one is shown in the closed combo and searched while typing).
struct LookupDescription {
    QString source{};
    QString keyField{};
    QStringList listFields{};
};

// One column of a grid.
struct ColumnDescription {
    QString field{};
    QString title{};      // "" : the field's display label
    int width = 0;      // characters; 0: from the field's display width
    ColumnEditor editor = ColumnEditor::Default;
    QString format{};     // display format
    bool readOnly = false;
    bool visible = true;
    int band = -1;
    // Grids of levels: the level the column belongs to, its place in the top
    // level's grouping (-1: none), its footer and group-footer summary with the
    // summary's number mask, and its style.
    int level = 0;
    int group = -1;
    SummaryKind summary = SummaryKind::None;
    QString summaryFormat{};
    ColumnStyle style = ColumnStyle::Content;
};

// A level of a grid of levels (the first is the top): its data source, the
// fields of its rows that hold the key fields of the level above, and the captions
// of its bands (a column's `band` is an index into them).
struct LevelDescription {
    QString source{};
    QStringList keyFields{};
    QStringList parentKeyFields{};
    QStringList bands{};
};

struct ComponentDescription {
    QString name{};      // the component's name, as the system's code refers to it
    Kind kind = Kind::Label;
    QString parent{};    // "" : the form's body; else a container of the table, or an
                       // existing container of the form (a tool bar lines its own up)
    QString caption{};   // a button's or box's own text; for an edit, its label
    QString source{};    // data source name registered with the builder
    QString field{};
    int width = 0;     // characters; 0: the control's natural width
    QString format{};    // edit mask, or display format of currency edits
    bool readOnly = false;
    QString hint{};
    std::vector<ItemDescription> items{};
    LookupDescription lookup{};
    std::vector<ColumnDescription> columns{};
    std::vector<LevelDescription> levels{};  // grids of levels
    bool multiSelect = false;                 // grids: whole rows, several at once
    // Placement.
    Arrange arrange = Arrange::Fields;  // containers only
    int fieldColumns = 1;               // containers arranged as Fields; radio
                                        // groups: columns of items
    bool stretch = false;  // takes the room left in its container (grids, lists, pages)
    bool newRow = false;   // in Fields: starts a new row of pairs
    int lines = 0;         // memos, lists and grids: rows of text shown at least
    // A look-up: the parts that stand on this control's line, after it and under
    // its one label, whatever the container arranges: the search button (F3 in
    // the control clicks the first button shown and enabled) and the description
    // of what the code names, each an entry of its own name (its parent is the
    // line; a caption of a labelled part is a label before it on the line).
    std::vector<ComponentDescription> beside{};
};

using FormTable = std::vector<ComponentDescription>;

// The parts of a look-up: its search button ("..." and the hint given), and the
// read-only description of what the code names, a field of the same source.
inline ComponentDescription SearchButton(const QString& name, const QString& hint = {},
                                         const QString& caption = QStringLiteral("...")) {
    return {.name = name, .kind = Kind::SpeedButton, .caption = caption, .hint = hint};
}
inline ComponentDescription Description(const QString& name, const QString& source, const QString& field,
                                        int width = 30, Kind kind = Kind::DBEdit) {
    return {.name = name, .kind = kind, .source = source, .field = field, .width = width, .readOnly = true};
}

}  // namespace ui
