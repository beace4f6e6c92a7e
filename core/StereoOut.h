#pragma once

// Where one block's samples go: a stereo pair, or a single channel that gets the mean of both.
struct StereoOut
{
    float* left = nullptr;
    float* right = nullptr;   // null for a mono output

    void addStereo (int index, float l, float r) const noexcept
    {
        if (right != nullptr)
        {
            left[index] += l;
            right[index] += r;
        }
        else
        {
            left[index] += (l + r) * 0.5f;
        }
    }
};
