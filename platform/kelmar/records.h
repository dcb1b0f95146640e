#pragma once
// The persistent record classes of the framework and the entries of their sets.
#include "ptdb/ptbase.h"

// Status word bits.
enum : uint16_t {
    StatusModified = 0x0001,
    StatusStoredDeep = 0x0002,
    StatusClearModifiedOnLoad = 0x0200,
};

// Class numbers. The two record classes that carry reference entries have their own.
enum : uint16_t {
    ClassIdSteuerErklaerungsAlternative = 1101,
    ClassIdProjektVj = 1102,
    ClassIdFormularDimension = 1128,
    ClassIdVerweis1129 = 1129,  // StFormular
    ClassIdVerweis1130 = 1130,  // StFormularVerweisDimension
    ClassIdSubObjectMengeEintrag = 1140,
    ClassIdFormularMengeEintrag = 1141,
};

class StFormularDimension;
class StSubObjectMengeEintrag;

// The entry of one set or one reference member: an ordered list of records.
class StSubObjectMengeEintrag : public PtObject {
public:
    explicit StSubObjectMengeEintrag(PtBase* db) : PtObject(db, ClassIdSubObjectMengeEintrag) {}
    void SetParent(StFormularDimension* parent);
    void SetParent(class StFormular* parent);
    void SetParent(PtObject* parent) { m_pOwner = parent; }
    PtObject* GetParent() const { return m_pOwner; }
};

// The entry of a set of forms.
class FormularMengeEintrag : public PtObject {
public:
    explicit FormularMengeEintrag(PtBase* db) : PtObject(db, ClassIdFormularMengeEintrag) {}
};

// The reference entries of a record, by entry number.
class StSubObjectMengeEintragOnDemandCSet {
public:
    explicit StSubObjectMengeEintragOnDemandCSet(PtObject* holder) : m_pHolder(holder) {}
    // The entry q, made on first request when a database is given.
    int Get(StSubObjectMengeEintrag*& out, long q, PtBase* db);

private:
    PtObject* m_pHolder = nullptr;
};

// Common base of every record class.
class DbBase : public PtObject {
public:
    DbBase(PtBase* db, uint16_t classNumber) : PtObject(db, classNumber) {}

    // The sub-record numbered k; never creates one. 0: found.
    int GetDimension(StFormularDimension*& out, long k);
    // The set entry s, made on first request for a record that has a database. 0: found.
    int GetSubObjectMengeEintrag(StSubObjectMengeEintrag*& out, long s);
    int GetFormularMengeEintrag(FormularMengeEintrag*& out, long s);

    void SetModifiedFlag(int on) { SetBit(StatusModified, on); }
    void SetStoredDeepFlag(int on) { SetBit(StatusStoredDeep, on); }
    int IsClearModifiedOnLoad() const { return (m_Status & StatusClearModifiedOnLoad) ? 1 : 0; }

    // Test hook: lookups of sub-records and entries fail.
    bool m_bFailLookups = false;

private:
    void SetBit(uint16_t bit, int on) { m_Status = on ? (m_Status | bit) : (m_Status & ~bit); }
};

class StFormular : public DbBase {
public:
    explicit StFormular(PtBase* db) : DbBase(db, ClassIdVerweis1129), m_OnDemand(this) {}
    StSubObjectMengeEintragOnDemandCSet m_OnDemand;
};

class StFormularDimension : public DbBase {
public:
    explicit StFormularDimension(PtBase* db) : DbBase(db, ClassIdFormularDimension) {}
    void SetModifiedFlag(unsigned short on) { DbBase::SetModifiedFlag(on); }

protected:
    StFormularDimension(PtBase* db, uint16_t classNumber) : DbBase(db, classNumber) {}
};

// A sub-record that also keeps reference entries.
class StFormularVerweisDimension : public StFormularDimension {
public:
    explicit StFormularVerweisDimension(PtBase* db) : StFormularDimension(db, ClassIdVerweis1130), m_OnDemand(this) {}
    StSubObjectMengeEintragOnDemandCSet m_OnDemand;
};

class StSteuerErklaerungsAlternative : public DbBase {
public:
    explicit StSteuerErklaerungsAlternative(PtBase* db) : DbBase(db, ClassIdSteuerErklaerungsAlternative) {}
};

class StProjektVj : public DbBase {
public:
    explicit StProjektVj(PtBase* db) : DbBase(db, ClassIdProjektVj) {}
};

// The reference entry q of a record from the given entry set. 0: available.
int ST_GetSubObjectMengeEintrag(PtObject* record, StSubObjectMengeEintragOnDemandCSet& set,
                                StSubObjectMengeEintrag*& out, long q, PtBase* db);
