// A small fixed table of records found by one of their members (a window
// handle, an engine object's address): adding puts a record at the end,
// dropping moves the last one into its place. Nothing is allocated; a full
// table adds nothing. A look-up tries the record found last first, as
// messages come in runs. For the player's user-interface thread only.
#ifndef TAVRIN_SKIN_WINDOW_TABLE_H
#define TAVRIN_SKIN_WINDOW_TABLE_H

template <typename Record, typename Key, Key Record::*KeyMember, int Capacity>
class WindowTable {
public:
    int Count() const { return count_; }
    Record& At(int index) { return records_[index]; }

    // The record's index, or -1.
    int IndexOf(Key key)
    {
        if (last_ < count_ && records_[last_].*KeyMember == key) return last_;
        for (int i = 0; i < count_; ++i) {
            if (records_[i].*KeyMember == key) return last_ = i;
        }
        return -1;
    }

    Record* Find(Key key)
    {
        int index = IndexOf(key);
        return index < 0 ? nullptr : &records_[index];
    }

    // A new record, zeroed but for its key; nullptr when the table is full.
    Record* Add(Key key)
    {
        if (count_ == Capacity) return nullptr;
        Record* record = &records_[count_++];
        *record = Record();
        record->*KeyMember = key;
        return record;
    }

    void Drop(int index) { records_[index] = records_[--count_]; }
    void Drop(const Record* record) { Drop((int)(record - records_)); }
    void Clear() { count_ = 0; }

private:
    Record records_[Capacity];
    int count_;
    int last_;
};

#endif
