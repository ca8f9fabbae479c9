#pragma once

#include "platform/granny/GrannyRuntime.h"

#include <cstdint>

// One runtime local pose, made for a bone count. Main thread only.
class CGrannyLocalPose
{
public:
    CGrannyLocalPose() = default;
    virtual ~CGrannyLocalPose() { Destroy(); }
    CGrannyLocalPose(const CGrannyLocalPose&) = delete;
    CGrannyLocalPose& operator=(const CGrannyLocalPose&) = delete;

    // Keeps the pose when it has at least boneCount bones; otherwise makes it again that size.
    void Reserve(int32_t boneCount);
    void Destroy();
    granny_local_pose* Get() const { return m_pgrnLocalPose; }
    int32_t GetBoneCount() const { return m_boneCount; }

private:
    granny_local_pose* m_pgrnLocalPose = nullptr;
    int32_t m_boneCount = 0;
};
