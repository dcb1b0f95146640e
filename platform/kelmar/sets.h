#pragma once
// Set bases. A set keeps the maps of its elements; element maps it made or was handed
// belong to it and live as long as it does.
#include "kelmar/maps.h"

#include <map>
#include <memory>
#include <vector>

class DependMapSet;

// What all sets over an entry share: visible elements, open element maps, positions.
class MapSetCore : public NamedMap, public PtBinding {
public:
    MapSetCore() = default;
    ~MapSetCore() override;
    // The set's entry and records of a database that goes: the set is unbound and forgets them.
    // A set holds the records of one database: that of its entry, or, unbound, that of the
    // elements appended to it; it refuses the elements and references of another.
    void ReleaseBase(PtBase* db) override;

    long GetNum();
    int baseUnget(MapBase* element);
    // Reload the open elements, or open and reload every element. A reload shows what is
    // stored: input to an element that was never stored is dropped (it reloads empty).
    int RefreshOpenObjects();
    int LoadAllObjects();
    int StoreOpenObjects();
    int StoreSet();
    int RemoveFlags(unsigned long mask);
    virtual int GetDatenListe(SteuernDatenListe& list, bool namesOnly);

    PtObject* GetEintrag() const { return m_pEntry; }
    bool IsBound() const { return m_pEntry != nullptr; }
    // The database of the bound entry, null when unbound.
    PtBase* GetEntryBase() const { return m_pEntry ? m_pEntry->GetBase() : nullptr; }
    // The open map of a record, if there is one.
    MapBase* FindOpen(const PtObject* record) const;

    unsigned short m_bSetMark = 0;

protected:
    void Bind(PtObject* entry);
    // The records of the set in order, with and without the excluded ones.
    const std::vector<PtObject*>& All() const { return m_pEntry ? m_pEntry->m_Elements.Items() : m_Local; }
    std::vector<PtObject*> Visible() const;
    int TakeAt(MapBase*& out, long position, PtSeekMode mode);
    // TakeAt for the element type of a derived set.
    template <class Element>
    int TakeAs(Element*& out, long position, PtSeekMode mode) {
        MapBase* m = nullptr;
        int r = TakeAt(m, position, mode);
        out = static_cast<Element*>(m);
        return r;
    }
    MapBase* Open(PtObject* record);
    int AppendMap(MapBase* element);
    virtual MapBase* MakeElementMap(PtObject* record) = 0;
    // Drops every record of db that the set keeps beside its entry.
    void Forget(PtBase* db);

    PtObject* m_pEntry = nullptr;
    std::vector<PtObject*> m_Local;  // the elements of a set bound to no entry
    std::vector<std::unique_ptr<MapBase>> m_Owned;  // every element map the set was given or made
    std::map<const PtObject*, MapBase*> m_Open;     // the map that answers for a record
    // The element taken last: its place among the visible ones and in All().
    long m_nCurrent = -1;
    long m_nCurrentAll = -1;
    const PtObject* m_pCurrent = nullptr;
};

class MapSet : public MapSetCore {
public:
    MapSet() = default;
    explicit MapSet(StSubObjectMengeEintrag* entry) { Bind(entry); }

    virtual FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) = 0;
    virtual FormularDimensionMapBase* CreateDummyElement() = 0;
    virtual int CreateNewElement(FormularDimensionMapBase*& out, bool append, bool store) = 0;
    virtual int GetByKey(FormularDimensionMapBase*& out, const MapObjectKey& key);
    virtual int CreateDummyObjectsAllKeys(FormularDimensionMapBase*& out, bool store);

    int ChangeSetEintrag(StSubObjectMengeEintrag* entry) { Bind(entry); return 0; }
    int Append(FormularDimensionMapBase* element) { return AppendMap(element); }
    int baseGet(FormularDimensionMapBase*& out, long position, PtSeekMode mode) { return TakeAs(out, position, mode); }
    using MapSetCore::baseUnget;
    // Selects the elements into result, filtered by the query's equalities and sorted by its
    // sort member (ties keep set order).
    int Query(MapQuery* query, DependMapSet* result);

    StSubObjectMengeEintrag* GetSetEintrag() const { return static_cast<StSubObjectMengeEintrag*>(m_pEntry); }
    bool m_bNoDummy = false;  // the set refuses dummy elements
    bool m_bKeyed = false;    // dummies are made for all keys

protected:
    MapBase* MakeElementMap(PtObject* record) override;
};

class MapFormularSet : public MapSetCore {
public:
    MapFormularSet() = default;
    explicit MapFormularSet(FormularMengeEintrag* entry) { Bind(entry); }

    virtual FormularMapBase* CreateElementMap(StFormular* record) = 0;
    virtual int CreateNewElement(FormularMapBase*& out, bool append, bool store) = 0;

    int ChangeSetEintrag(FormularMengeEintrag* entry) { Bind(entry); return 0; }
    int Append(FormularMapBase* element) { return AppendMap(element); }
    int baseGet(FormularMapBase*& out, long position, PtSeekMode mode) { return TakeAs(out, position, mode); }

protected:
    MapBase* MakeElementMap(PtObject* record) override;
};

// The result of a query: non-owning, so its rows stay valid after it is gone.
class DependMapSet : public NamedMap {
public:
    DependMapSet() = default;
    long GetNum() const { return static_cast<long>(m_Rows.size()); }
    int baseGet(FormularDimensionMapBase*& out, long position, PtSeekMode mode);
    int baseUnget(FormularDimensionMapBase*) { return 0; }
    void SetRows(std::vector<FormularDimensionMapBase*> rows);

private:
    std::vector<FormularDimensionMapBase*> m_Rows;
    long m_nCurrent = -1;
};

// References to sub-records held elsewhere.
class QRefMapSet : public MapSetCore {
public:
    QRefMapSet() = default;

    virtual FormularDimensionMapBase* CreateElementMap(StFormularDimension* record) = 0;

    int ChangeSetEintrag(StSubObjectMengeEintrag* entry) { Bind(entry); return 0; }
    int baseGet(FormularDimensionMapBase*& out, long position, PtSeekMode mode) { return TakeAs(out, position, mode); }
    // Host side: the module itself never adds or removes a reference.
    int AddReference(StFormularDimension* record);
    int RemoveReference(StFormularDimension* record);

protected:
    MapBase* MakeElementMap(PtObject* record) override;
};

// One reference, mapped when needed.
class QRefMapOnDemand : public QRefMapSet {
public:
    QRefMapOnDemand() = default;
    explicit QRefMapOnDemand(StSubObjectMengeEintrag* entry) { Bind(entry); }

    int ChangeOnDemandEintrag(StSubObjectMengeEintrag* entry) { Bind(entry); return 0; }
    int RefreshObject();
    int StoreObject(int deep, int noStoreList);
    // The referenced element's map, or null.
    FormularDimensionMapBase* GetObject();
    // Host side: points the reference at record (null clears it).
    int SetReference(StFormularDimension* record);
};
