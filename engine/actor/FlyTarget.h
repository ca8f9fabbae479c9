#pragma once

// Aiming at something that may move or go away. A CFlyTarget is either a fixed position or an
// object that can be aimed at (IFlyTargetableObject); an object knows every target aimed at it
// (its holders), so that when it is destroyed each holder falls back to the object's last
// position instead of keeping a dangling pointer. Main thread only.

#include "platform/gfx/D3DX.h"

#include <set>

class CFlyTarget;

class IFlyTargetableObject
{
public:
    IFlyTargetableObject() = default;
    virtual ~IFlyTargetableObject();

    IFlyTargetableObject(const IFlyTargetableObject&) = delete;
    IFlyTargetableObject& operator=(const IFlyTargetableObject&) = delete;

    virtual D3DXVECTOR3 OnGetFlyTargetPosition() = 0;
    virtual void OnShootDamage() = 0;

    // Every holder forgets this object (keeping its last position); the set is emptied.
    void ClearFlyTargeter();
    std::size_t GetFlyTargeterCount() const { return m_kSet_pkFlyTarget.size(); }

private:
    friend class CFlyTarget;

    void AddFlyTargeter(CFlyTarget* target) { m_kSet_pkFlyTarget.insert(target); }
    void RemoveFlyTargeter(CFlyTarget* target) { m_kSet_pkFlyTarget.erase(target); }

    std::set<CFlyTarget*> m_kSet_pkFlyTarget;
};

class CFlyTarget
{
public:
    enum EType
    {
        TYPE_NONE = 0,
        TYPE_OBJECT = 1,
        TYPE_POSITION = 2,
    };

    CFlyTarget();
    explicit CFlyTarget(IFlyTargetableObject* object);
    explicit CFlyTarget(const D3DXVECTOR3& position);
    CFlyTarget(const CFlyTarget& other);
    virtual ~CFlyTarget();

    CFlyTarget& operator=(const CFlyTarget& other);

    void Clear();
    // The aimed object's holder set is going away: keep the last position only.
    void ClearFlyTargetHolder();

    IFlyTargetableObject* GetFlyTarget() const { return m_pFlyTarget; }
    // For an object target the position is refreshed from the object first.
    const D3DXVECTOR3& GetFlyTargetPosition();
    int GetFlyTargetType() const { return m_eType; }
    bool IsObject() const { return m_eType == TYPE_OBJECT; }
    bool IsPosition() const { return m_eType == TYPE_POSITION; }
    bool IsValidTarget() const { return m_eType != TYPE_NONE; }

private:
    void Join(IFlyTargetableObject* object);
    void Leave();

    D3DXVECTOR3 m_v3FlyTargetPosition;
    IFlyTargetableObject* m_pFlyTarget = nullptr;
    int m_eType = TYPE_NONE;
};
