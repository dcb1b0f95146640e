#pragma once
// The persistent object model: every record, set entry and reference entry is a PtObject
// that belongs to one database (PtBase). The module creates objects but never deletes one.
#include "ptdb/ptdate.h"
#include "ptdb/ptstring.h"
#include "ptdb/pttypes.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_set>
#include <variant>
#include <vector>

class PtBase;
class PtObject;

// What a record stores: values by (kind, index). The kinds follow the exchangers.
enum PtValueKind : uint8_t {
    PtKindString = 0,
    PtKindBetrag = 1,
    PtKindProzent = 2,
    PtKindDate = 3,
    PtKindInt = 4,
    PtKindLong = 5,
};

struct PtValueKey {
    uint8_t kind = 0;
    int32_t index = 0;
    auto operator<=>(const PtValueKey&) const = default;
};

using PtValue = std::variant<std::monostate, double, PtString, PtDate, int32_t, int64_t>;

// Gives access to the database of the object that holds it.
class PtTransactionResourceHandle {
public:
    explicit PtTransactionResourceHandle(PtBase* db) : m_pBase(db) {}
    PtBase* GetBase() const { return m_pBase; }

protected:
    PtBase* m_pBase;
};

// An ordered set of objects (not owned). Find remembers where it found an object, so that
// Remove(1) takes out exactly that one.
class PtObjectSet {
public:
    int Find(PtObject* obj);
    int Insert(PtObject* obj, int atEnd);
    int Remove(int found);

    size_t Size() const { return m_Items.size(); }
    PtObject* At(size_t i) const { return i < m_Items.size() ? m_Items[i] : nullptr; }
    const std::vector<PtObject*>& Items() const { return m_Items; }
    std::vector<PtObject*>& Items() { return m_Items; }
    void Clear() { m_Items.clear(); m_nFound = -1; }

private:
    std::vector<PtObject*> m_Items;
    long m_nFound = -1;
};

class PtObject : public PtTransactionResourceHandle {
public:
    // The object is owned by db from here on (by a process-wide owner when db is null).
    PtObject(PtBase* db, uint16_t classNumber);
    virtual ~PtObject();
    PtObject(const PtObject&) = delete;
    PtObject& operator=(const PtObject&) = delete;

    PtClassId& GetClassId() { return m_ClassId; }
    int64_t GetId() const { return m_nId; }

    // Called on every record or entry that a map binds; (-1, -1) asks for no lock change.
    virtual int Activate(int lockMode, int accessMode);

    // Values by (kind, index); a value never written reads as zero or empty.
    double GetDouble(PtValueKind kind, int index) const;
    void SetDouble(PtValueKind kind, int index, double v);
    PtString GetString(int index) const;
    void SetString(int index, const PtString& v);
    PtDate GetDate(int index) const;
    void SetDate(int index, const PtDate& v);
    int32_t GetInt(int index) const;
    void SetInt(int index, int32_t v);
    int64_t GetLong(int index) const;
    void SetLong(int index, int64_t v);

    uint32_t GetMemberFlags(PtValueKind kind, int index) const;
    void SetMemberFlags(PtValueKind kind, int index, uint32_t flags);

    // What a record carries beside its values.
    uint16_t m_Status = 0;       // status word
    uint32_t m_Exclusion = 0;    // non-zero: invisible in sets
    int32_t m_DimensionNr = 0;   // number of a sub-record within its parent
    PtObjectSet m_SubRecords;    // sub-records of a form or sub-record
    PtObjectSet m_Elements;      // elements of a set entry, targets of a reference entry
    std::map<long, PtObject*> m_SetEntries;       // set entries by set index
    std::map<long, PtObject*> m_OnDemandEntries;  // reference entries by entry number
    PtObject* m_pOwner = nullptr;                 // the record that holds an entry

    std::map<PtValueKey, PtValue> m_Values;
    std::map<PtValueKey, uint32_t> m_MemberFlags;

private:
    friend class PtBase;
    friend class PtStoreLoader;
    friend class PtStoreWriter;
    PtClassId m_ClassId;
    int64_t m_nId = 0;
    bool m_bInFile = false;  // its row is in the database's file as last committed
};

// Records that are to be written by the next commit of their database, in order.
// A record appended twice keeps its first place. One list serves the whole process; each
// call is safe while other threads append or take the records of other databases.
class PtPendingList {
public:
    int Append(PtObject* obj);
    bool Contains(const PtObject* obj) const;
    size_t Size() const;
    // Null past the end; while other threads change the list, a place may move on.
    PtObject* At(size_t i) const;
    // The records of one database, in list order, left on the list.
    std::vector<PtObject*> Of(const PtBase* db) const;
    // Takes the records of one database out of the list, keeping their order.
    std::vector<PtObject*> Take(const PtBase* db);
    // Drops every record of every database.
    void Clear();

private:
    mutable std::mutex m_Lock;
    std::vector<PtObject*> m_Items;
    std::unordered_set<const PtObject*> m_Index;  // what m_Items holds, for quick look-ups
};

PtPendingList& PtGetPendingList();
