/*
 * Declares a sphere, a cylinder, an axis-aligned box, an oriented box and a plane, which answer
 * the same collision queries about a moving sphere through the virtual calls of their common base.
 * Each class holds its shape in a plain TData struct that is written through the non-const GetData
 * and read by the const query methods. The queries take the moving sphere by const reference and
 * return a bool or an adjust vector, so neither the shape nor the sphere changes through them.
 */
#pragma once

// The five collision shapes. Each class keeps a static pool; the builder of
// CBaseCollisionInstance fills an instance's data once and never changes it.

#include "graphics/BaseCollisionInstance.h"

#include <glm/mat4x4.hpp>

class CSphereCollisionInstance final : public CBaseCollisionInstance
{
public:
    struct TData
    {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
    };
    TData& GetData() { return m_data; }
    const TData& GetData() const { return m_data; }
    void Render(uint32_t fillMode) override;
    glm::vec3 GetAdjustVector(const SMovingSphere& sphere) const override;
    bool TestApproachCollision(const SMovingSphere& sphere) const override;
    bool TestCollision(const SMovingSphere& sphere) const override;
    void Destroy() override;

private:
    TData m_data;
};

class CCylinderCollisionInstance final : public CBaseCollisionInstance
{
public:
    struct TData
    {
        glm::vec3 bottom{0.0f};
        float radius = 0.0f;
        float height = 0.0f;
    };
    TData& GetData() { return m_data; }
    const TData& GetData() const { return m_data; }
    void Render(uint32_t fillMode) override;
    glm::vec3 GetAdjustVector(const SMovingSphere& sphere) const override;
    bool TestApproachCollision(const SMovingSphere& sphere) const override;
    bool TestCollision(const SMovingSphere& sphere) const override;
    void Destroy() override;

private:
    // Takes the positions and the radius as separate arguments instead of an SMovingSphere, so a
    // caller can pass values that differ from the sphere's own. The radius parameter is not the
    // cylinder's own radius, which is m_data.radius.
    bool TestAt(const glm::vec3& position, const glm::vec3& lastPosition, float radius) const;
    TData m_data;
};

class CAABBCollisionInstance final : public CBaseCollisionInstance
{
public:
    struct TData
    {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    TData& GetData() { return m_data; }
    const TData& GetData() const { return m_data; }
    void Render(uint32_t fillMode) override;
    // A box gives no push of its own: the result is zero even when TestCollision reports a hit, so
    // callers can't use a zero vector as proof that nothing was touched.
    glm::vec3 GetAdjustVector(const SMovingSphere&) const override { return glm::vec3(0.0f); }
    bool TestApproachCollision(const SMovingSphere& sphere) const override;
    bool TestCollision(const SMovingSphere& sphere) const override;
    void Destroy() override;

private:
    TData m_data;
};

class COBBCollisionInstance final : public CBaseCollisionInstance
{
public:
    struct TData
    {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        // With glm the vector stands on the right, orientation * v. Swapping the operands would
        // apply the transpose, which for a pure rotation turns the opposite way.
        glm::mat4 orientation{1.0f}; // column-vector form of the row-vector matrix
    };
    TData& GetData() { return m_data; }
    const TData& GetData() const { return m_data; }
    void Render(uint32_t fillMode) override;
    glm::vec3 GetAdjustVector(const SMovingSphere&) const override { return glm::vec3(0.0f); }
    // For this shape the approach query gives exactly the same answer as the plain test, so a
    // change to TestCollision changes both.
    bool TestApproachCollision(const SMovingSphere& sphere) const override { return TestCollision(sphere); }
    bool TestCollision(const SMovingSphere& sphere) const override;
    void Destroy() override;

private:
    TData m_data;
};

class CPlaneCollisionInstance final : public CBaseCollisionInstance
{
public:
    struct TData
    {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f};
        // Unlike position and normal, the two arrays have no initializer here, so the builder must
        // write all four entries of each before they are read.
        glm::vec3 corners[4];
        glm::vec3 edgeNormals[4];
    };
    TData& GetData() { return m_data; }
    const TData& GetData() const { return m_data; }
    void Render(uint32_t fillMode) override;
    glm::vec3 GetAdjustVector(const SMovingSphere& sphere) const override;
    bool TestApproachCollision(const SMovingSphere& sphere) const override;
    bool TestCollision(const SMovingSphere& sphere) const override;
    void Destroy() override;

private:
    TData m_data;
};
