#pragma once
// The link between a data-aware control and one field of a data source's dataset:
// it tells the control when to show the field again (the dataset opened, moved,
// or the field changed) and when the editing state changed, puts the dataset into
// edit state when the user starts changing the value, and writes the control's
// value into the field when asked (the control's exit step, or at once for
// controls whose value is a choice).
#include <QString>
#include <functional>

#include "platform/db/DataSource.h"
#include "platform/sys/Abort.h"

namespace ui {

class TARVO_PLATFORM_API FieldDataLink {
public:
    FieldDataLink() = default;
    ~FieldDataLink();
    FieldDataLink(const FieldDataLink&) = delete;
    FieldDataLink& operator=(const FieldDataLink&) = delete;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);
    // The field when the dataset is open and has it.
    db::Field* Field() const;
    db::DataSet* DataSet() const { return source_ ? source_->GetDataSet() : nullptr; }
    bool Active() const;
    bool Editing() const;
    // Whether the user may change the value: a field that exists and is not read-only
    // on an open dataset.
    bool CanModify() const;
    // Puts the dataset in edit state when it browses; false when it cannot be changed.
    bool Edit();
    // The control's value differs from the field's.
    bool IsModified() const { return modified_; }
    void Modified() { modified_ = true; }
    // Writes a pending change of the control into the field (may raise, from the
    // field's conversion; the change then stays pending).
    void UpdateRecord();

    std::function<void()> OnDataChange;       // show the field's value
    std::function<void()> OnEditingChange;    // the dataset's state changed
    std::function<void()> OnUpdateData;       // write the control's value into Field()

private:
    void Listen(db::DataEvent event, db::Field* field);
    void Reset();

    db::DataSource* source_ = nullptr;
    int listener_ = 0;
    QString fieldName_;
    bool modified_ = false;
    bool updating_ = false;
};

// The hold of a control on a whole data source (a navigator, a control grid, a
// look-up's list): it tells the control of every event of the source (and of the
// change of source, as DataSetChanged) and lets go of a source that goes.
class TARVO_PLATFORM_API DataSourceLink {
public:
    explicit DataSourceLink(std::function<void(db::DataEvent)> onChange) : onChange_(std::move(onChange)) {}
    ~DataSourceLink();
    DataSourceLink(const DataSourceLink&) = delete;
    DataSourceLink& operator=(const DataSourceLink&) = delete;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    // The source's dataset when it is open.
    db::DataSet* ActiveDataSet() const;

private:
    std::function<void(db::DataEvent)> onChange_;
    db::DataSource* source_ = nullptr;
    int listener_ = 0;
};

}  // namespace ui
