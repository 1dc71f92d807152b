// A darkened arena in which the roles of the combat mask keep their colours.

#define TONE_MASK _CombatRoleMask
@default _CombatRoleMask black
@include masked_tone
@default _Tone 0.3 0.36 0.55 1
