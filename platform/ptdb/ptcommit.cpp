// Writing a commit: the pending records of a database, the entries they hold and the roots.
#include "ptdb/ptfile.h"

#include <bit>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

using namespace ptfile;

namespace {
constexpr int kOwner = 0;  // a left-out owner, beside the link roles
}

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
            if (rc == SQLITE_OK) rc = DropUnnamed();
            if (rc == SQLITE_OK) rc = WriteArrived();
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

    // The commit is in the file: what it wrote is there, what it dropped is not, and the links
    // it left out wait for their targets.
    void Written() {
        for (auto [holder, target] : m_Arrived) Forget(holder, target);
        for (int64_t id : m_Dropped) Forget(id);
        for (PtObject* o : m_WrittenObjects) {
            o->m_bInFile = true;
            Forget(o->GetId());  // it waits now for what it left out this time
        }
        for (auto& [holder, links] : m_LeftOut) {
            for (const PtBase::LeftOut& l : links) m_Base.m_Awaited[l.target].insert(holder);
            m_Base.m_LeftOut[holder] = std::move(links);
        }
        if (m_Dropped.empty()) return;
        for (const auto& o : m_Base.m_Objects)
            if (m_Dropped.count(o->GetId())) o->m_bInFile = false;
    }

    // Forgets what a holder waits for: all of it, or the links to one target.
    void Forget(int64_t holder, std::optional<int64_t> target = std::nullopt) {
        auto it = m_Base.m_LeftOut.find(holder);
        if (it == m_Base.m_LeftOut.end()) return;
        std::erase_if(it->second, [&](const PtBase::LeftOut& l) {
            if (target && l.target != *target) return false;
            if (auto w = m_Base.m_Awaited.find(l.target); w != m_Base.m_Awaited.end()) {
                w->second.erase(holder);
                if (w->second.empty()) m_Base.m_Awaited.erase(w);
            }
            return true;
        });
        if (it->second.empty()) m_Base.m_LeftOut.erase(it);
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
        m_SetOwner = std::make_unique<Stmt>(m_pDb, "UPDATE object SET owner = ? WHERE id = ?");
        m_SetChecksum = std::make_unique<Stmt>(m_pDb, "UPDATE object SET checksum = ? WHERE id = ?");
        m_ObjectRow = std::make_unique<Stmt>(
            m_pDb, "SELECT id, class, class_version, status, exclusion, dimension, owner FROM object WHERE id = ?");
        m_ValueRows = std::make_unique<Stmt>(
            m_pDb, "SELECT object, kind, idx, type, num, bytes, flags FROM value WHERE object = ? ORDER BY kind, idx");
        m_LinkRows = std::make_unique<Stmt>(
            m_pDb, "SELECT object, role, slot, pos, target FROM link WHERE object = ? ORDER BY role, slot, pos");
        for (Stmt* s : {m_PutObject.get(), m_DropObject.get(), m_DropValues.get(), m_PutValue.get(), m_Entries.get(),
                        m_DropLinks.get(), m_PutLink.get(), m_DropRoots.get(), m_PutRoot.get(), m_Next.get(),
                        m_PutMeta.get(), m_Ids.get(), m_SetOwner.get(), m_SetChecksum.get(), m_ObjectRow.get(),
                        m_ValueRows.get(), m_LinkRows.get()})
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
            // Entries the record no longer holds go, once the commit knows nothing else names them.
            for (int64_t id : before)
                if (!now.count(id)) m_Unheld.push_back(id);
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
        LeaveOut(id, o->m_pOwner, kOwner, 0, 0);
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
            // A record of another database has no id here, and a reload shows none of it; one of
            // this database that is not in the file yet gets the link when it arrives.
            if (!InFile(target)) {
                LeaveOut(o->GetId(), target, role, slot, pos);
                return SQLITE_OK;
            }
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

    // A link or owner to a record of this database that is not in the file: the commit that
    // writes the record writes it too.
    void LeaveOut(int64_t holder, const PtObject* target, int role, int64_t slot, int64_t pos) {
        if (Named(target) && !InFile(target)) m_LeftOut[holder].push_back({target->GetId(), role, slot, pos});
    }

    // The entries that records no longer hold leave the file, with the entries they hold in
    // turn. One that something staying in the file still names (a link, an owner, a root) stays
    // as last written, and so does what it names: a commit never writes a file that Open refuses.
    int DropUnnamed() {
        std::unordered_set<int64_t> going;
        std::vector<int64_t> work = std::move(m_Unheld);
        while (!work.empty()) {
            const int64_t id = work.back();
            work.pop_back();
            if (m_Written.count(id) || !going.insert(id).second) continue;
            if (int rc = EntriesOf(id, work); rc != SQLITE_OK) return rc;
        }
        if (going.empty()) return SQLITE_OK;

        std::unordered_map<int64_t, std::vector<int64_t>> namedBy;  // among the records going
        std::vector<int64_t> stay;
        auto names = [&](int64_t namer, int64_t id) {
            if (!going.count(id)) return;
            if (going.count(namer))
                namedBy[namer].push_back(id);
            else
                stay.push_back(id);
        };
        for (const char* sql :
             {"SELECT object, target FROM link", "SELECT id, owner FROM object WHERE owner IS NOT NULL"}) {
            Stmt s(m_pDb, sql);
            int rc = s.PrepareResult();
            while (rc == SQLITE_OK && (rc = s.Step()) == SQLITE_ROW) {
                names(s.Int64(0), s.Int64(1));
                rc = SQLITE_OK;
            }
            if (rc != SQLITE_DONE) return rc;
        }
        for (const auto& [name, obj] : m_Base.m_Roots)
            if (InFile(obj) && going.count(obj->GetId())) stay.push_back(obj->GetId());
        while (!stay.empty()) {
            const int64_t id = stay.back();
            stay.pop_back();
            if (!going.erase(id)) continue;
            if (auto it = namedBy.find(id); it != namedBy.end())
                stay.insert(stay.end(), it->second.begin(), it->second.end());
        }

        for (int64_t id : going) {
            int rc = m_DropObject->Reset().Int(id).Run();
            if (rc == SQLITE_OK) rc = m_DropValues->Reset().Int(id).Run();
            if (rc == SQLITE_OK) rc = m_DropLinks->Reset().Int(id).Run();
            if (rc != SQLITE_OK) return rc;
            m_Dropped.insert(id);
        }
        return SQLITE_OK;
    }

    // The links that earlier commits left out for the records this one wrote, each into the rows
    // of its holder as last written; a holder written again by this commit wrote its own.
    int WriteArrived() {
        if (m_Base.m_Awaited.empty()) return SQLITE_OK;
        std::set<int64_t> holders;
        for (const PtObject* target : m_WrittenObjects) {
            auto waiting = m_Base.m_Awaited.find(target->GetId());
            if (waiting == m_Base.m_Awaited.end()) continue;
            for (int64_t holder : waiting->second) {
                if (m_Written.count(holder) || m_Dropped.count(holder)) continue;
                for (const PtBase::LeftOut& l : m_Base.m_LeftOut.at(holder)) {
                    if (l.target != target->GetId()) continue;
                    Stmt& s = l.role == kOwner
                                  ? m_SetOwner->Reset().Int(l.target).Int(holder)
                                  : m_PutLink->Reset().Int(holder).Int(l.role).Int(l.slot).Int(l.pos).Int(l.target);
                    if (int rc = s.Run(); rc != SQLITE_OK) return rc;
                }
                holders.insert(holder);
                m_Arrived.emplace_back(holder, target->GetId());
            }
        }
        for (int64_t holder : holders)
            if (int rc = Resum(holder); rc != SQLITE_OK) return rc;
        return SQLITE_OK;
    }

    // A record's checksum anew from its rows as the loader reads them.
    int Resum(int64_t id) {
        Checksum sum;
        const std::pair<Stmt*, int> rows[] = {{m_ObjectRow.get(), 7}, {m_ValueRows.get(), 7}, {m_LinkRows.get(), 5}};
        for (auto [s, columns] : rows) {
            s->Reset().Int(id);
            int rc;
            while ((rc = s->Step()) == SQLITE_ROW) s->Sum(sum, columns);
            if (rc != SQLITE_DONE) return rc;
        }
        return m_SetChecksum->Reset().Int(sum.Value()).Int(id).Run();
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
    std::vector<int64_t> m_Unheld;       // entries that written records held and hold no longer
    std::unordered_set<int64_t> m_Dropped;
    // What each written record leaves out, and the (holder, target) links written on arrival.
    std::unordered_map<int64_t, std::vector<PtBase::LeftOut>> m_LeftOut;
    std::vector<std::pair<int64_t, int64_t>> m_Arrived;
    std::unique_ptr<Stmt> m_PutObject, m_DropObject, m_DropValues, m_PutValue, m_Entries, m_DropLinks, m_PutLink,
        m_DropRoots, m_PutRoot, m_Next, m_PutMeta, m_Ids, m_SetOwner, m_SetChecksum, m_ObjectRow, m_ValueRows,
        m_LinkRows;
};

PtResult ptfile::WriteCommit(PtBase& base, sqlite3* db, const std::vector<PtObject*>& records) {
    return PtStoreWriter(base, db).Run(records);
}
