~ place("ring")
Steady.
~ newLayerForEffect = "1-1-1-0,5"
The ring swims.
~ place("shore")
Still blurred.
~ effect_off(BLUR)
Sharp again.
~ effect_on(BLINK)
Blinking.
~ effect_off(BLINK)
Awake.
~ newLayerForEffect = "2-1-1.5-0"
Hurt.
~ effect_off(DAMAGE)
Mended.
~ effect_on(DRINK)
Tipsy.
~ effect_off(DRINK)
Sober.
~ red_flash()
Struck.
~ white_flash()
Dazzled.
-> DONE
