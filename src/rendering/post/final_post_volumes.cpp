/*
 * Describes the seven volume classes to the engine by listing their parameters, switches included,
 * in one block for each class. A parameter added to a class needs its name added to that class's
 * list too.
 */
#include "rendering/post/final_post_volumes.h"

#include "platform/base/describe.h"

ENGINE_DESCRIBE(ScanEffectVolume) {
  // The three lists in this body together make up one description.
  ENGINE_FIELDS(Enable, DisturbTex, Center, Disturb_Dir_Speed, DisturbIntensity);
  ENGINE_FIELDS(ScanLenU, ScanLenV, ScanBrightCol, ScanDarkCol, ScanLen, ScanSmoothThresold);
  ENGINE_FIELDS(WaveRadius, WaveStrength, WaveSmoothThresold0, WaveSmoothThresold1);
}

ENGINE_DESCRIBE(TransferStageVolume) {
  ENGINE_FIELDS(Enable, _WaveProgress, _WaveRadius, _WaveStrength, _Amplitude, _WaveWidth,
                _WaveIntensity);
}

ENGINE_DESCRIBE(RetroFilterVolume) { ENGINE_FIELDS(Enable, _Intensity); }

ENGINE_DESCRIBE(BattleFlashVolume) { ENGINE_FIELDS(Enable, _Intensity); }

ENGINE_DESCRIBE(MapDofVolume) {
  ENGINE_FIELDS(Enable, _Range, _Smoothness, _RangeU, _RangeV, DownSampe, Iterations, BlurSpeed);
}

ENGINE_DESCRIBE(StageEffectVolume) { ENGINE_FIELDS(enable, range, color); }

ENGINE_DESCRIBE(UnderWaterVolume) { ENGINE_FIELDS(Enable, Intensity); }
