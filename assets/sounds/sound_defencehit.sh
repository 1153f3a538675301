# A blow bounces off a shield: a hollow tonk.
notes 0 0  114 '[Ad]2' fade t 0 0.3 0.27
drum  0 -3 56 speed 0.8
tone  0 -4 0.07 260/140 fade t 0.002 -0 0.06
mix 0.3 -2
