#pragma once
// Map bases. A map binds the members of one object to one persistent record.
// Maps should be destroyed before the database that holds their records; a map whose database
// goes first is unbound by it and answers -1 like any unbound map, and its destruction still
// frees the sub-object maps it owns.
#include "kelmar/collectors.h"
#include "kelmar/datenliste.h"
#include "kelmar/exchange.h"
#include "kelmar/records.h"
#include "kelmar/requests.h"

#include <cstdint>

class SteuernDatenListe;

class NamedMap {
public:
    NamedMap() = default;
    virtual ~NamedMap();
    NamedMap(const NamedMap&) = delete;
    NamedMap& operator=(const NamedMap&) = delete;

    virtual PtString GetDynamicBezeichnung();

    // The map's name: the one it was given, else its description.
    PtString GetName();
    void SetName(const PtString& name) { m_Name = name; }
    // Path of the map below its holders, for messages of the host.
    PtString GetObjektPfad();
    void SetObjektPfadParent(const PtString& parentPath) { m_ObjektPfadParent = parentPath; }

protected:
    PtString m_Name;
    PtString m_ObjektPfadParent;
};

class MapObjectKey {
public:
    PtString m_Key;
};

class MapBase : public NamedMap, public PtBinding {
public:
    explicit MapBase(DbBase* record, int existing);
    ~MapBase() override;
    void ReleaseBase(PtBase* db) override;

    PtString GetDynamicBezeichnung() override;
    virtual void DeleteFlagObject();
    virtual unsigned short GetGetippteNullFlagDb(int index, FeldTyp typ);
    virtual void SetGetippteNullFlagDb(unsigned short on, int index, FeldTyp typ);
    virtual unsigned short GetFlagDb(int index, FeldTyp typ, unsigned char which);
    virtual void SetFlagDb(unsigned short on, int index, FeldTyp typ, unsigned char which);
    virtual void GetFlagsDb(MapFlags& flags, int index, FeldTyp typ);
    virtual void SetFlagsDb(const MapFlags& flags, int index, FeldTyp typ);
    virtual void ExternalValueChange(void* member);
    virtual void FlagsChanged();
    virtual void SetChangedFlag(unsigned short on);
    virtual int Store(int deep, int noStoreList) = 0;
    virtual int ResetAllFlags(unsigned long mask) = 0;
    virtual int ExchangeData(StDataExchange* x) = 0;
    virtual int CreateDummyObject();
    virtual PtString GetMapClassName() = 0;
    virtual int GetMapTyp() = 0;
    virtual DbBase* CreateObject(PtBase* db) = 0;
    // Reload the members from the record (LoadAll: also every element of the sets below). A
    // reload shows what is stored: input not stored yet is dropped, and a record that was
    // never stored reloads empty, so all input to it is lost.
    virtual int Refresh() = 0;
    virtual int LoadAll() = 0;

    // The exchangers: load on actions 0, 1, 7; write on 2, 3.
    int ExchBetrag(StDataExchange* x, int index, double& member);
    int ExchProzent(StDataExchange* x, int index, double& member);
    int ExchPtString(StDataExchange* x, int index, PtString& member);
    int ExchPtDate(StDataExchange* x, int index, PtDate& member);
    int Exchint(StDataExchange* x, int index, int& member);
    int Exchlong(StDataExchange* x, int index, std::int32_t& member);  // a long of the record: 32 bits

    // Member list and flags.
    int ValidMemberList() const { return m_bUseMemberList && !m_bMemberListBroken ? 1 : 0; }
    void SetUseMemberList(unsigned short on) { m_bUseMemberList = on != 0; }
    void ResetFlags(unsigned long mask);
    void PrepareFlagsForStore(const char* name);
    MemberList* GetMemberList() { return &m_MemberList; }
    MapFlags GetMapFlags(const char* name);
    void SetJWFlag(unsigned short on, void* member, unsigned short);
    void SetFibuFlag(unsigned short on, void* member, unsigned short);
    void SetGetippteNullFlag(unsigned short on, void* member);
    unsigned short GetGetippteNullFlag(void* member);

    // Actions the framework starts.
    int GetDatenListe(SteuernDatenListe& list, bool namesOnly);
    // Answers a by-name request (actions 11 to 13, chosen by the request's type).
    int AnswerRequest(SteuParamsGenericInterface& request);

    DbBase* GetObject() const { return m_pObject; }
    // Set by the member exchange when the map, or a sub-object it maps, binds a set of
    // elements: a load of all that opens this map must open those elements too.
    bool m_bHoldsSets = false;
    int HasObject() const { return m_pObject ? 1 : 0; }
    unsigned short IsNew() const { return m_bExisting ? 0 : 1; }
    // Counts who keeps using an element map after handing it back to its set; frees nothing.
    void Remember() { ++m_nRemembered; }
    void Forget() { if (m_nRemembered > 0) --m_nRemembered; }
    int RememberCount() const { return m_nRemembered; }

    // Test hook: the member list reports itself as not valid.
    void SetMemberListBroken(bool broken) { m_bMemberListBroken = broken; }

    DbBase* m_pObject = nullptr;
    SteuernDatenListe* m_pDatenListe = nullptr;
    bool m_bNurNamen = false;
    SteuParamsGenericInterface* m_pGenericParams = nullptr;

protected:
    // Binds the map to record and watches its database; bind through here, not m_pObject.
    void BindObject(DbBase* record);

private:
    MemberList m_MemberList;
    bool m_bUseMemberList = false;
    bool m_bMemberListBroken = false;
    bool m_bExisting = true;
    int m_nRemembered = 0;
};

class FormularMapBase : public MapBase {
public:
    FormularMapBase(StFormular* record, int existing);
    StFormular* GetObject() const { return static_cast<StFormular*>(m_pObject); }
    DbBase* CreateObject(PtBase* db) override;
    int GetMapTyp() override { return MapTypFormular; }
    void ChangeObject(StFormular* record) { BindObject(record); }
    virtual void OnCreated(bool);
    virtual int IsEmpty() { return 0; }
    virtual int FillQuery(MapQuery* q) = 0;
    virtual int CreateImport(DExMapImport*& out) = 0;
};

class FormularDimensionMapBase : public MapBase {
public:
    FormularDimensionMapBase(StFormularDimension* record, int existing, unsigned short);
    StFormularDimension* GetObject() const { return static_cast<StFormularDimension*>(m_pObject); }
    DbBase* CreateObject(PtBase* db) override;
    int GetMapTyp() override { return MapTypFormularDimension; }
    void ChangeObject(StFormularDimension* record) { BindObject(record); }
    virtual int FillQuery(MapQuery* q) = 0;
    virtual MapObjectKey GetKey();
    virtual int IsEmpty() { return 0; }
    virtual int CreateImport(DExMapImport*& out) = 0;
};

class SteuerErklAlternativeMapBase : public MapBase {
public:
    explicit SteuerErklAlternativeMapBase(StSteuerErklaerungsAlternative* record);
    StSteuerErklaerungsAlternative* GetObject() const {
        return static_cast<StSteuerErklaerungsAlternative*>(m_pObject);
    }
    DbBase* CreateObject(PtBase* db) override;
    int GetMapTyp() override { return MapTypSteuerErklAlternative; }
    virtual PtDate GetStFormularDatum();
    virtual int IsEmpty() { return 0; }
    virtual int FillQuery(MapQuery* q) = 0;
    virtual int CreateImport(DExMapImport*& out) = 0;
};

class ProjektVjMapBase : public MapBase {
public:
    explicit ProjektVjMapBase(StProjektVj* record);
    StProjektVj* GetObject() const { return static_cast<StProjektVj*>(m_pObject); }
    DbBase* CreateObject(PtBase* db) override;
    int GetMapTyp() override { return MapTypProjektVj; }
    virtual int IsEmpty() { return 0; }
    virtual int FillQuery(MapQuery* q) = 0;
    virtual int CreateImport(DExMapImport*& out) = 0;
};
