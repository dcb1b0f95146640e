// Writing a commit: the pending records of a database, the entries they hold and the roots.
#include "ptdb/ptfile.h"

#include <bit>
#include <deque>
#include <memory>
#include <new>
#include <set>
#include <unordered_set>

using namespace ptfile;

class PtStoreWriter {
public:
    PtStoreWriter(PtBase& base, sqlite3* db) : m_Base(base), m_pDb(db) {}

    // Writes the records and the roots in one transaction; on failure nothing is written.
    PtResult Run(const std::vector<PtObject*>& records) {
        int rc = Exec(m_pDb, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return Sql(rc, "starting the commit");
        const bool upgrade = m_Base.m_nFormat < kFormat;
        try {
            Plan(records);
            rc = upgrade ? Upgrade() : SQLITE_OK;
            if (rc == SQLITE_OK) rc = Prepare();
            for (size_t i = 0; rc == SQLITE_OK && i < records.size(); ++i) {
                rc = WriteRecord(records[i]);
                if (rc == SQLITE_OK && m_Base.m_CommitProbe) m_Base.m_CommitProbe(i + 1);
            }
            if (rc == SQLITE_OK) rc = WriteRoots();
            if (rc == SQLITE_OK) rc = Exec(m_pDb, "COMMIT");
        } catch (const std::bad_alloc&) {
            RollbackIfOpen(m_pDb);
            return m_Base.Fail(PtErrMemory, "commit of " + Quoted(m_Base.m_Path) + ": out of memory");
        } catch (...) {
            RollbackIfOpen(m_pDb);
            return m_Base.Fail(PtErrIO, "commit of " + Quoted(m_Base.m_Path) + " was interrupted");
        }
        if (m_bIdsUsedUp) {
            RollbackIfOpen(m_pDb);
            return m_Base.Fail(PtErrCorrupt, "commit of " + Quoted(m_Base.m_Path) +
                                                 ": record ids are used up; a new record cannot be saved in this file");
        }
        if (rc != SQLITE_OK) {
            PtResult r = Sql(rc, "commit");
            RollbackIfOpen(m_pDb);
            return r;
        }
        if (upgrade) {
            m_Base.m_nFormat = kFormat;
            std::vector<std::pair<int64_t, uint32_t>>().swap(m_Base.m_Upgrade);
        }
        Written();
        return PtOk;
    }

private:
    PtResult Sql(int rc, const char* what) {
        return m_Base.Fail(FromSqlite(m_pDb, rc),
                           std::string(what) + " of " + Quoted(m_Base.m_Path) + " failed: " + SqliteText(m_pDb, rc));
    }

    // Every record this commit writes, with the entries written with it, so that a link is
    // written only to a record that is in the file once the commit is done.
    void Plan(const std::vector<PtObject*>& records) {
        std::vector<const PtObject*> work(records.begin(), records.end());
        while (!work.empty()) {
            const PtObject* o = work.back();
            work.pop_back();
            if (!m_Writes.insert(o).second) continue;
            ForEachEntry(o, [&](PtObject* entry) { work.push_back(entry); });
        }
    }

    // The entries of this database that a record holds: they are written with it.
    template <class F>
    void ForEachEntry(const PtObject* o, F f) const {
        for (auto* entries : {&o->m_SetEntries, &o->m_OnDemandEntries})
            for (auto& [slot, entry] : *entries)
                if (Mine(entry)) f(entry);
    }

    // The commit is in the file: what it wrote is there, what it dropped is not.
    void Written() {
        for (PtObject* o : m_WrittenObjects) o->m_bInFile = true;
        if (m_Dropped.empty()) return;
        for (const auto& o : m_Base.m_Objects)
            if (m_Dropped.count(o->GetId()) && !m_Written.count(o->GetId())) o->m_bInFile = false;
    }

    // A file of format 1 gets its checksum column. An older file loses the rows that name
    // records that are not there, and every record whose rows change, or every record of a file
    // of format 1, gets the checksum of what it held when it was loaded (the file is locked
    // since, so that is what it still holds).
    int Upgrade() {
        int rc = m_Base.m_nFormat == 1 ? Exec(m_pDb, kAddChecksums) : SQLITE_OK;
        for (const char* sql : kDropDangling)
            if (rc == SQLITE_OK) rc = Exec(m_pDb, sql);
        if (rc != SQLITE_OK) return rc;
        Stmt set(m_pDb, "UPDATE object SET checksum = ? WHERE id = ?");
        rc = set.PrepareResult();
        for (auto it = m_Base.m_Upgrade.begin(); rc == SQLITE_OK && it != m_Base.m_Upgrade.end(); ++it)
            rc = set.Reset().Int(it->second).Int(it->first).Run();
        if (rc == SQLITE_OK) rc = Exec(m_pDb, kSetFormat);
        if (rc == SQLITE_OK) {
            Stmt format(m_pDb, "UPDATE meta SET value = ? WHERE key = 'format'");
            rc = format.PrepareResult();
            if (rc == SQLITE_OK) rc = format.Reset().Int(kFormat).Run();
        }
        return rc;
    }

    int Prepare() {
        m_PutObject = std::make_unique<Stmt>(
            m_pDb,
            "INSERT INTO object(id, class, class_version, status, exclusion, dimension, owner, checksum) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET class = excluded.class, "
            "class_version = excluded.class_version, status = excluded.status, exclusion = excluded.exclusion, "
            "dimension = excluded.dimension, owner = excluded.owner, checksum = excluded.checksum");
        m_DropObject = std::make_unique<Stmt>(m_pDb, "DELETE FROM object WHERE id = ?");
        m_DropValues = std::make_unique<Stmt>(m_pDb, "DELETE FROM value WHERE object = ?");
        m_PutValue = std::make_unique<Stmt>(
            m_pDb, "INSERT INTO value(object, kind, idx, type, num, bytes, flags) VALUES(?, ?, ?, ?, ?, ?, ?)");
        m_Entries = std::make_unique<Stmt>(m_pDb, "SELECT target FROM link WHERE object = ? AND role IN (2, 3)");
        m_DropLinks = std::make_unique<Stmt>(m_pDb, "DELETE FROM link WHERE object = ?");
        m_PutLink = std::make_unique<Stmt>(
            m_pDb, "INSERT INTO link(object, role, slot, pos, target) VALUES(?, ?, ?, ?, ?)");
        m_DropRoots = std::make_unique<Stmt>(m_pDb, "DELETE FROM root");
        m_PutRoot = std::make_unique<Stmt>(m_pDb, "INSERT INTO root(name, object) VALUES(?, ?)");
        m_Next = std::make_unique<Stmt>(m_pDb, "UPDATE meta SET value = ? WHERE key = 'next_id'");
        m_PutMeta = std::make_unique<Stmt>(m_pDb,
                                           "INSERT INTO meta(key, value) VALUES(?, ?) "
                                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        m_Ids = std::make_unique<Stmt>(m_pDb, "SELECT id FROM object ORDER BY id");
        for (Stmt* s : {m_PutObject.get(), m_DropObject.get(), m_DropValues.get(), m_PutValue.get(), m_Entries.get(),
                        m_DropLinks.get(), m_PutLink.get(), m_DropRoots.get(), m_PutRoot.get(), m_Next.get(),
                        m_PutMeta.get(), m_Ids.get()})
            if (s->PrepareResult() != SQLITE_OK) return s->PrepareResult();
        return SQLITE_OK;
    }

    bool Mine(const PtObject* o) const { return o && o->GetBase() == &m_Base; }
    // An object of this database that has an id, so a row may point at it.
    bool Named(const PtObject* o) const { return Mine(o) && o->GetId() != 0; }
    // An object whose row is in the file once this commit is done: a row may name only such.
    bool InFile(const PtObject* o) const { return Named(o) && (o->m_bInFile || m_Writes.count(o)); }

    // A record and, with it, the entries of its sets and references. Entries are written
    // from a work list, not by recursion, so no graph can exhaust the stack.
    int WriteRecord(PtObject* record) {
        std::deque<PtObject*> work{record};
        while (!work.empty()) {
            PtObject* o = work.front();
            work.pop_front();
            if (o->GetId() == 0) {
                m_bIdsUsedUp = true;
                return SQLITE_ABORT;
            }
            if (!m_Written.insert(o->GetId()).second) continue;
            m_WrittenObjects.push_back(o);
            std::vector<int64_t> before;
            int rc = WriteOne(o, before);
            if (rc != SQLITE_OK) return rc;
            std::set<int64_t> now;
            ForEachEntry(o, [&](PtObject* entry) {
                now.insert(entry->GetId());
                work.push_back(entry);
            });
            // Entries the record no longer holds go with it.
            for (int64_t id : before)
                if (!now.count(id) && !m_Written.count(id))
                    if ((rc = Drop(id)) != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

    // The fields of an object's own row but its checksum, to a statement or a checksum.
    template <class Sink>
    void Header(Sink& s, PtObject* o) const {
        s.Int(o->GetId()).Int(o->GetClassId().m_Number).Int(o->GetClassId().m_Version).Int(o->m_Status);
        s.Int(o->m_Exclusion).Int(o->m_DimensionNr);
        if (InFile(o->m_pOwner))
            s.Int(o->m_pOwner->GetId());
        else
            s.Null();
    }

    // The object's row, values and links; `before` gets the entries it held in the file. The
    // row goes last, with the checksum of all of it.
    int WriteOne(PtObject* o, std::vector<int64_t>& before) {
        const int64_t id = o->GetId();
        Checksum sum;
        Header(sum, o);
        int rc = m_DropValues->Reset().Int(id).Run();
        if (rc == SQLITE_OK) rc = WriteValues(o, sum);
        if (rc == SQLITE_OK) rc = EntriesOf(id, before);
        if (rc == SQLITE_OK) rc = m_DropLinks->Reset().Int(id).Run();
        if (rc == SQLITE_OK) rc = WriteLinks(o, sum);
        if (rc == SQLITE_OK) {
            Stmt& put = m_PutObject->Reset();
            Header(put, o);
            rc = put.Int(sum.Value()).Run();
        }
        return rc;
    }

    int WriteValues(const PtObject* o, Checksum& sum) {
        // Values and flags share a row per key; either may be missing. A value that reads
        // the same as no value (zero, empty) needs no row unless it carries flags: most
        // members of a record are never filled in. Both maps are in key order, so one walk
        // over the two gives the rows in order.
        auto value = o->m_Values.begin();
        auto flags = o->m_MemberFlags.begin();
        const auto valuesEnd = o->m_Values.end();
        const auto flagsEnd = o->m_MemberFlags.end();
        while (value != valuesEnd || flags != flagsEnd) {
            const bool takeValue = value != valuesEnd && (flags == flagsEnd || !(flags->first < value->first));
            const bool takeFlags = flags != flagsEnd && (value == valuesEnd || !(value->first < flags->first));
            const PtValueKey key = takeValue ? value->first : flags->first;
            const PtValue* v = takeValue && !IsDefault(value->second) ? &value->second : nullptr;
            const uint32_t* f = takeFlags ? &flags->second : nullptr;
            if (takeValue) ++value;
            if (takeFlags) ++flags;
            if (!v && !f) continue;
            Stmt& s = m_PutValue->Reset(&sum);
            s.Int(o->GetId()).Int(key.kind).Int(key.index);
            if (!v) {
                s.Null().Null().Null();
            } else if (std::holds_alternative<std::monostate>(*v)) {
                s.Int(TypeEmpty).Null().Null();
            } else if (auto* d = std::get_if<double>(v)) {
                s.Int(TypeDouble).Int(std::bit_cast<int64_t>(*d)).Null();
            } else if (auto* t = std::get_if<PtString>(v)) {
                s.Int(TypeString).Null().Blob(t->Str());
            } else if (auto* date = std::get_if<PtDate>(v)) {
                s.Int(TypeDate).Int(PackDate(*date)).Null();
            } else if (auto* i = std::get_if<int32_t>(v)) {
                s.Int(TypeInt).Int(*i).Null();
            } else {
                s.Int(TypeLong).Int(std::get<int64_t>(*v)).Null();
            }
            if (f)
                s.Int(*f);
            else
                s.Null();
            if (int rc = s.Run(); rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

    static bool IsDefault(const PtValue& v) {
        if (std::holds_alternative<std::monostate>(v)) return true;
        if (auto* d = std::get_if<double>(&v)) return std::bit_cast<uint64_t>(*d) == 0;  // -0.0 and NaN stay
        if (auto* t = std::get_if<PtString>(&v)) return t->IsEmpty();
        if (auto* date = std::get_if<PtDate>(&v)) return date->IsEmpty();
        if (auto* i = std::get_if<int32_t>(&v)) return *i == 0;
        return std::get<int64_t>(v) == 0;
    }

    // In the order the loader reads them back (role, slot, position), for the checksum.
    int WriteLinks(const PtObject* o, Checksum& sum) {
        auto put = [&](int role, int64_t slot, int64_t pos, const PtObject* target) {
            // A record of another database has no id here, and one that was never written is
            // not there: a reload shows neither.
            if (!InFile(target)) return SQLITE_OK;
            return m_PutLink->Reset(&sum).Int(o->GetId()).Int(role).Int(slot).Int(pos).Int(target->GetId()).Run();
        };
        static_assert(RoleSubRecord < RoleSetEntry && RoleSetEntry < RoleOnDemandEntry &&
                      RoleOnDemandEntry < RoleElement);
        int rc = SQLITE_OK;
        const auto& subs = o->m_SubRecords.Items();
        for (size_t i = 0; rc == SQLITE_OK && i < subs.size(); ++i)
            rc = put(RoleSubRecord, 0, static_cast<int64_t>(i), subs[i]);
        for (auto it = o->m_SetEntries.begin(); rc == SQLITE_OK && it != o->m_SetEntries.end(); ++it)
            rc = put(RoleSetEntry, it->first, 0, it->second);
        for (auto it = o->m_OnDemandEntries.begin(); rc == SQLITE_OK && it != o->m_OnDemandEntries.end(); ++it)
            rc = put(RoleOnDemandEntry, it->first, 0, it->second);
        const auto& elements = o->m_Elements.Items();
        for (size_t i = 0; rc == SQLITE_OK && i < elements.size(); ++i)
            rc = put(RoleElement, 0, static_cast<int64_t>(i), elements[i]);
        return rc;
    }

    int EntriesOf(int64_t id, std::vector<int64_t>& out) {
        Stmt& s = m_Entries->Reset().Int(id);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) out.push_back(s.Int64(0));
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Removes an entry from the file, with the entries it holds in turn.
    int Drop(int64_t first) {
        std::vector<int64_t> work{first};
        while (!work.empty()) {
            int64_t id = work.back();
            work.pop_back();
            std::vector<int64_t> held;
            m_Dropped.insert(id);
            int rc = m_DropObject->Reset().Int(id).Run();
            if (rc == SQLITE_OK) rc = m_DropValues->Reset().Int(id).Run();
            if (rc == SQLITE_OK) rc = EntriesOf(id, held);
            if (rc == SQLITE_OK) rc = m_DropLinks->Reset().Int(id).Run();
            if (rc != SQLITE_OK) return rc;
            for (int64_t h : held)
                if (!m_Written.count(h)) work.push_back(h);
        }
        return SQLITE_OK;
    }

    // The roots and the id counter, with their checksum, and the checksum of the list of
    // records as the file now holds it.
    int WriteRoots() {
        Checksum sum;
        sum.Int(m_Base.m_nNextId);
        int rc = m_DropRoots->Reset().Run();
        for (auto it = m_Base.m_Roots.begin(); rc == SQLITE_OK && it != m_Base.m_Roots.end(); ++it)
            if (InFile(it->second)) rc = m_PutRoot->Reset(&sum).Blob(it->first).Int(it->second->GetId()).Run();
        if (rc == SQLITE_OK) rc = m_Next->Reset().Int(m_Base.m_nNextId).Run();
        if (rc == SQLITE_OK) rc = m_PutMeta->Reset().Text("checksum").Int(sum.Value()).Run();
        if (rc != SQLITE_OK) return rc;
        Checksum ids;
        Stmt& list = m_Ids->Reset();
        while ((rc = list.Step()) == SQLITE_ROW) ids.Int(list.Int64(0));
        if (rc != SQLITE_DONE) return rc;
        return m_PutMeta->Reset().Text("records").Int(ids.Value()).Run();
    }

    PtBase& m_Base;
    sqlite3* m_pDb;
    bool m_bIdsUsedUp = false;
    std::unordered_set<const PtObject*> m_Writes;  // what this commit is to write
    std::unordered_set<int64_t> m_Written;          // what it wrote so far
    std::vector<PtObject*> m_WrittenObjects;
    std::unordered_set<int64_t> m_Dropped;
    std::unique_ptr<Stmt> m_PutObject, m_DropObject, m_DropValues, m_PutValue, m_Entries, m_DropLinks, m_PutLink,
        m_DropRoots, m_PutRoot, m_Next, m_PutMeta, m_Ids;
};

PtResult ptfile::WriteCommit(PtBase& base, sqlite3* db, const std::vector<PtObject*>& records) {
    return PtStoreWriter(base, db).Run(records);
}
