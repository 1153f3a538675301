# A star is won: bells run up to a sparkling chord.
notes 0   0  8 "g c' e' d' g' [c'e'c'']8"
notes 0   -6 9 "g c' e' d' g' c''8" lowpass 9000
notes 0   -2 46 "C G c B d [CGce]8"
notes 0.4 -5 48 "[cegc']7"
mix 2.1 -2 overdrive 8 0 reverb 50 40 80
